/*
 * Computes eased progress from a time, a duration and two shape parameters. The public overloads
 * lead to one switch, which works out simple curves in place and hands bounce, elastic and flash
 * curves to helpers; a custom function bypasses the switch. No state is kept between calls. Time
 * is expected within 0 to duration, and it is not clamped here.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

// Single-precision angle constants; transcendental parts are computed in double and every
// result is returned as float, so values match configuration-tuned figures bit for bit.
constexpr float PiOver2 = 1.57079637f;
constexpr float Pi = 3.14159274f;
constexpr float TwoPi = 6.28318548f;
// How near the end counts as the end. The elastic eases compare a fraction of the duration with
// it, the exponential ones a difference in time units.
constexpr float EndEpsilon = 0.0001f;

float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Asin(float x) {
    return static_cast<float>(std::asin(static_cast<double>(x)));
}
float Pow2(float x) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(x)));
}

// Four parabolas with the same steepness, each shifted to its own low point. Since 2.75 squared is
// 7.5625, the first reaches 1 exactly where the second begins. At half time u becomes -1/22, so
// the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float time, float duration) {
    float u = time / duration;
    if (u < 1.0f / 2.75f) {
        return 7.5625f * u * u;
    }
    if (u < 2.0f / 2.75f) {
        u -= 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

struct Elastic {
    float amplitude;
    float phase;
    float period;
};

// A period of 0 selects the default share of the duration, while any other value is in the same
// units as time. An amplitude below 1 is raised to 1, which also keeps the arcsine argument within
// range. The phase is chosen so that amplitude times the sine of the phase angle is 1, which makes
// the curves meet their end values.
Elastic ElasticShape(float duration, float s, float p, float defaultPeriodFactor) {
    const float period = p != 0.0f ? p : duration * defaultPeriodFactor;
    if (s < 1.0f) {
        return {1.0f, period / 4.0f, period};
    }
    return {s, period / TwoPi * Asin(1.0f / s), period};
}

float InElastic(float time, float duration, float s, float p) {
    // The formula leaves a small wave scaled by 2^-10 at the start, so 0 is returned directly.
    if (time == 0.0f) {
        return 0.0f;
    }
    const float t = time / duration;
    if (std::fabs(t - 1.0f) < EndEpsilon) {
        return 1.0f;
    }
    const Elastic e = ElasticShape(duration, s, p, 0.3f);
    const float u = t - 1.0f;
    // The exponential grows towards the end while the sine swings around 0. With duration 1,
    // amplitude 1 and default period, half time gives 2^-5 times a sine of 0.5, negated: about
    // -0.0156.
    return -(e.amplitude * Pow2(10.0f * u) * Sin((u * duration - e.phase) * TwoPi / e.period));
}

float OutElastic(float time, float duration, float s, float p) {
    if (time == 0.0f) {
        return 0.0f;
    }
    const float t = time / duration;
    if (std::fabs(t - 1.0f) < EndEpsilon) {
        return 1.0f;
    }
    const Elastic e = ElasticShape(duration, s, p, 0.3f);
    // The wave starts at -1 and fades, so adding 1 starts the curve near 0 and settles it at 1,
    // overshooting on the way.
    return e.amplitude * Pow2(-10.0f * t) * Sin((t * duration - e.phase) * TwoPi / e.period) + 1.0f;
}

float InOutElastic(float time, float duration, float s, float p) {
    if (time == 0.0f) {
        return 0.0f;
    }
    // h runs from 0 to 2 and u from -1 to 1, so the halves meet at u = 0. There amplitude times
    // wave is -1, and both branches give 0.5.
    const float h = time / (duration * 0.5f);
    if (std::fabs(h - 2.0f) < EndEpsilon) {
        return 1.0f;
    }
    const Elastic e = ElasticShape(duration, s, p, 0.3f * 1.5f);
    const float u = h - 1.0f;
    const float wave = Sin((u * duration - e.phase) * TwoPi / e.period);
    if (h < 1.0f) {
        return -0.5f * (e.amplitude * Pow2(10.0f * u) * wave);
    }
    return e.amplitude * Pow2(-10.0f * u) * wave * 0.5f + 1.0f;
}

enum class FlashKind { Plain, In, Out, InOut };

// Flash eases: `count` flashes (the overshoot), weighted towards the end by `period`.
float FlashEase(FlashKind kind, float time, float duration, float count, float period) {
    // Steps count from 1: odd ones rise and even ones fall. With duration 1, count 4 and time
    // 0.375, ceil(1.5) gives step 2.
    int step = static_cast<int>(std::ceil(time / duration * count));
    const float stepDuration = duration / count;
    float local = time - stepDuration * static_cast<float>(step - 1);
    float direction = 1.0f;
    if (step % 2 == 0) {
        direction = -1.0f;
        // Makes local run from minus one step up to 0, so that multiplying by the direction of -1
        // makes x fall from 1 to 0. In the example above, local is -0.125 and x is 0.5.
        local -= stepDuration;
    }
    // InOut needs x over 0 to 2 because its formula has two halves; the other kinds use 0 to 1.
    const float x = kind == FlashKind::InOut ? direction * local / (stepDuration * 0.5f)
                                             : direction * local / stepDuration;
    float r = x;
    switch (kind) {
        case FlashKind::Plain:
            break;
        case FlashKind::In:
            r = x * x;
            break;
        case FlashKind::Out:
            r = -x * (x - 2.0f);
            break;
        case FlashKind::InOut:
            r = x < 1.0f ? 0.5f * x * x : -0.5f * ((x - 1.0f) * (x - 3.0f) - 1.0f);
            break;
    }
    const float whole = std::trunc(count);
    const bool wholeEven = static_cast<long long>(whole) % 2 == 0;
    // Gives a rise and its neighbouring fall the same weight. For count 4 the steps 1, 2, 3, 4
    // become 2, 2, 4, 4; for count 3 the steps 1, 2, 3 become 1, 3, 3.
    if ((direction > 0.0f && wholeEven) || (direction < 0.0f && !wholeEven)) {
        ++step;
    }
    const float k = static_cast<float>(step);
    float e = 0.0f;
    float w = 0.0f;
    // A positive period fades the flashes out, a negative one makes them grow, and 0 leaves r
    // unweighted. For count 4 and x = 0.5, a period of 1 gives 0.25 in step 2 and 0 in step 4,
    // while -1 gives 0.25 and then 0.5.
    if (period > 0.0f) {
        w = count - whole;
        if (!wholeEven) {
            // An odd count ends on a rise, so the added weight climbs to 1 by the last step and
            // holds the final value up while the flashes fade.
            w = 1.0f - w;
        }
        w = w * k / count;
        e = r * (count - k) / count;
    } else if (period < 0.0f) {
        period = -period;
        e = r * k / count;
    }
    return std::min(1.0f, r + (e - r) * period + w);
}

float Evaluate(Ease ease, float time, float duration, float s, float p) {
    switch (ease) {
        case Ease::Linear:
            return time / duration;
        case Ease::InSine:
            return -Cos(time / duration * PiOver2) + 1.0f;
        case Ease::OutSine:
            return Sin(time / duration * PiOver2);
        case Ease::InOutSine:
            // Keep the order of operations in these formulas: regrouping a product or quotient can
            // change the last bit of the float.
            return -0.5f * (Cos(Pi * time / duration) - 1.0f);
        case Ease::InQuad: {
            const float t = time / duration;
            return t * t;
        }
        case Ease::InOutQuad: {
            const float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return 0.5f * h * h;
            }
            // The second half mirrors the first. At h = 1 it gives 0.5, at h = 1.5 it gives 0.875
            // and at h = 2 it gives 1.
            return -0.5f * ((h - 1.0f) * (h - 3.0f) - 1.0f);
        }
        case Ease::InCubic: {
            const float t = time / duration;
            return t * t * t;
        }
        case Ease::OutCubic: {
            const float u = time / duration - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return 0.5f * h * h * h;
            }
            // Shifts the second half to -1 to 0, so the power term vanishes at the end and the
            // result is 1.
            h -= 2.0f;
            return 0.5f * (h * h * h + 2.0f);
        }
        case Ease::InQuart: {
            const float t = time / duration;
            return t * t * t * t;
        }
        case Ease::OutQuart: {
            const float u = time / duration - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return 0.5f * h * h * h * h;
            }
            h -= 2.0f;
            return -0.5f * (h * h * h * h - 2.0f);
        }
        case Ease::InQuint: {
            const float t = time / duration;
            return t * t * t * t * t;
        }
        case Ease::OutQuint: {
            const float u = time / duration - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return 0.5f * h * h * h * h * h;
            }
            h -= 2.0f;
            return 0.5f * (h * h * h * h * h + 2.0f);
        }
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at time 0, so the start is pinned to
            // exactly 0.
            return time == 0.0f ? 0.0f : Pow2(10.0f * (time / duration - 1.0f));
        case Ease::OutExpo:
            // Likewise, the formula stops at 1 - 2^-10 when time equals duration, so the end is
            // pinned to 1.
            if (std::fabs(time - duration) < EndEpsilon) {
                return 1.0f;
            }
            return -Pow2(-10.0f * time / duration) + 1.0f;
        case Ease::InOutExpo: {
            if (time == 0.0f) {
                return 0.0f;
            }
            if (std::fabs(time - duration) < EndEpsilon) {
                return 1.0f;
            }
            const float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return 0.5f * Pow2(10.0f * (h - 1.0f));
            }
            return 0.5f * (-Pow2(-10.0f * (h - 1.0f)) + 2.0f);
        }
        case Ease::InCirc: {
            const float t = time / duration;
            // The root needs t no greater than 1; a time past the duration would give NaN.
            return -(Sqrt(1.0f - t * t) - 1.0f);
        }
        case Ease::OutCirc: {
            const float u = time / duration - 1.0f;
            return Sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return -0.5f * (Sqrt(1.0f - h * h) - 1.0f);
            }
            h -= 2.0f;
            return 0.5f * (Sqrt(1.0f - h * h) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(time, duration, s, p);
        case Ease::OutElastic:
            return OutElastic(time, duration, s, p);
        case Ease::InOutElastic:
            return InOutElastic(time, duration, s, p);
        case Ease::InBack: {
            const float t = time / duration;
            // Dips below 0 before rising: with s = 1.70158, half time gives 0.25 * (1.35079 -
            // 1.70158), about -0.088. OutBack mirrors this and passes 1 by the same amount.
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float u = time / duration - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // The overshoot is enlarged because each half is scaled by 0.5, which would otherwise
            // shrink the swing.
            const float s2 = s * 1.525f;
            float h = time / (duration * 0.5f);
            if (h < 1.0f) {
                return 0.5f * (h * h * ((s2 + 1.0f) * h - s2));
            }
            h -= 2.0f;
            return 0.5f * (h * h * ((s2 + 1.0f) * h + s2) + 2.0f);
        }
        case Ease::InBounce:
            // OutBounce played backwards and flipped, so half time gives 1 - 0.765625 = 0.234375.
            return 1.0f - OutBounce(duration - time, duration);
        case Ease::OutBounce:
            return OutBounce(time, duration);
        case Ease::InOutBounce:
            if (time < duration * 0.5f) {
                // Each half runs a full bounce at double speed and half height; the two meet at
                // 0.5.
                return (1.0f - OutBounce(duration - time * 2.0f, duration)) * 0.5f;
            }
            return OutBounce(time * 2.0f - duration, duration) * 0.5f + 0.5f;
        case Ease::Flash:
            return FlashEase(FlashKind::Plain, time, duration, s, p);
        case Ease::InFlash:
            return FlashEase(FlashKind::In, time, duration, s, p);
        case Ease::OutFlash:
            return FlashEase(FlashKind::Out, time, duration, s, p);
        case Ease::InOutFlash:
            return FlashEase(FlashKind::InOut, time, duration, s, p);
        default: {  // OutQuad, Unset, INTERNAL_Custom without a function, unknown numbers
            const float t = time / duration;
            return -t * (t - 2.0f);
        }
    }
}

}  // namespace

float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude,
                   float period) {
    return Evaluate(ease, time, duration, overshootOrAmplitude, period);
}

float EvaluateEase(Ease ease, const EaseFunction& custom, float time, float duration,
                   float overshootOrAmplitude, float period) {
    // Testing the function as well keeps an empty std::function from being called, which would
    // throw. Evaluate then reaches its default case, where half time gives 0.75.
    if (ease == Ease::INTERNAL_Custom && custom) {
        return custom(time, duration, overshootOrAmplitude, period);
    }
    return Evaluate(ease, time, duration, overshootOrAmplitude, period);
}

EaseFunction EaseFromCurve(const AnimationCurve& curve) {
    // The curve is captured by copy, not by reference, because the returned function may outlive
    // the argument. With a last key at 2, half the duration samples the curve at 1. The amplitude
    // and period arguments are ignored.
    return [curve](float time, float duration, float, float) {
        return curve.Evaluate(time / duration * curve.LastKeyTime());
    };
}

}  // namespace engine
