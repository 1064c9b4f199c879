/*
 * Implements the heavier matrix operations: row and column access, inversion, determinant,
 * products and splitting a transform into rotation and scale. Storage is m[row][column] with
 * translation in the last column, so the first three columns are the transformed axes, and
 * GetRotation and GetLossyScale read them directly. Inverse and Determinant each eliminate on a
 * double copy with row pivoting, leaving the matrix itself unchanged. Translate and Scale go
 * through TRS with neutral values for the other parts.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <utility>

#include "engine/math/MathDetail.h"

namespace engine {

Vector4 Matrix4x4::GetRow(int row) const {
    // The check comes first because m is a plain array, and an index outside 0 to 3 would read
    // beyond the row.
    detail::CheckComponentIndex(row, 4, "Matrix4x4 row");
    return {m[row][0], m[row][1], m[row][2], m[row][3]};
}

Vector4 Matrix4x4::GetColumn(int column) const {
    detail::CheckComponentIndex(column, 4, "Matrix4x4 column");
    return {m[0][column], m[1][column], m[2][column], m[3][column]};
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    detail::CheckComponentIndex(row, 4, "Matrix4x4 row");
    for (int c = 0; c < 4; ++c) {
        m[row][c] = v[c];
    }
}

void Matrix4x4::SetColumn(int column, const Vector4& v) {
    detail::CheckComponentIndex(column, 4, "Matrix4x4 column");
    for (int r = 0; r < 4; ++r) {
        m[r][column] = v[r];
    }
}

Matrix4x4 Matrix4x4::Translate(const Vector3& translation) {
    return TRS(translation, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.m[r][c] = m[c][r];
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double.
    double a[4][8];
    // The left half holds the matrix and the right half the identity. The row operations that turn
    // the left half into the identity turn the right half into the inverse.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            // The largest entry in the column becomes the pivot, which avoids dividing by zero
            // when another row is usable and keeps rounding errors small.
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) {
                pivot = r;
            }
        }
        // The limit is absolute, so a matrix scaled by 1e-31 on one axis counts as singular too.
        if (std::fabs(a[pivot][col]) < 1e-30) {
            return zero;
        }
        if (pivot != col) {
            // The swap covers all eight columns so that both halves go through the same row
            // operations.
            for (int c = 0; c < 8; ++c) {
                std::swap(a[pivot][c], a[col][c]);
            }
        }
        const double scale = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) {
            a[col][c] *= scale;
        }
        for (int r = 0; r < 4; ++r) {
            if (r != col && a[r][col] != 0.0) {
                // The factor is copied first because the loop overwrites a[r][col] when c reaches
                // col.
                const double factor = a[r][col];
                for (int c = 0; c < 8; ++c) {
                    a[r][c] -= factor * a[col][c];
                }
            }
        }
    }
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.m[r][c] = static_cast<float>(a[r][c + 4]);
        }
    }
    return result;
}

float Matrix4x4::Determinant() const {
    double a[4][4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[r][c];
        }
    }
    // Elimination makes the matrix upper triangular, where the determinant is the product of the
    // pivots. Subtracting a multiple of one row from another doesn't change it.
    double determinant = 1.0;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) {
                pivot = r;
            }
        }
        if (a[pivot][col] == 0.0) {
            return 0.0f;
        }
        if (pivot != col) {
            for (int c = 0; c < 4; ++c) {
                std::swap(a[pivot][c], a[col][c]);
            }
            // Each exchange of two rows flips the sign of the determinant.
            determinant = -determinant;
        }
        determinant *= a[col][col];
        for (int r = col + 1; r < 4; ++r) {
            const double factor = a[r][col] / a[col][col];
            // Columns left of col are already cleared in these rows, so the loop can start at col.
            for (int c = col; c < 4; ++c) {
                a[r][c] -= factor * a[col][c];
            }
        }
    }
    return static_cast<float>(determinant);
}

bool Matrix4x4::IsIdentity() const {
    return *this == identity;
}

Quaternion Matrix4x4::GetRotation() const {
    const Vector3 up{m[0][1], m[1][1], m[2][1]};
    const Vector3 forward{m[0][2], m[1][2], m[2][2]};
    // The first column isn't read, because LookRotation rebuilds the right axis from the other
    // two. A mirrored x axis therefore doesn't show in the result.
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::GetLossyScale() const {
    // Lengths carry no sign, so a scale of -2 is reported as 2.
    return {Vector3{m[0][0], m[1][0], m[2][0]}.Magnitude(),
            Vector3{m[0][1], m[1][1], m[2][1]}.Magnitude(),
            Vector3{m[0][2], m[1][2], m[2][2]}.Magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // Setting w to 1 is what brings in the translation column. A result of (4, 6, 8) with w = 2
    // then becomes (2, 3, 4).
    const Vector4 result = *this * Vector4{point, 1.0f};
    const float inverseW = 1.0f / result.w;
    return {result.x * inverseW, result.y * inverseW, result.z * inverseW};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Sums go into a separate matrix, since each entry of a row still needs that whole row of the
    // left operand.
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[r][k] * o.m[k][c];
            }
            result.m[r][c] = sum;
        }
    }
    return result;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 result;
    for (int r = 0; r < 4; ++r) {
        result[r] = m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z + m[r][3] * v.w;
    }
    return result;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int c = 0; c < 4; ++c) {
        // Equality follows Vector4's own comparison, one column at a time, and IsIdentity inherits
        // it.
        if (GetColumn(c) != o.GetColumn(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
