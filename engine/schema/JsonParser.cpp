#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/math/MathDetail.h"
#include "engine/schema/JsonLimits.h"
#include "engine/schema/JsonValue.h"

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

enum CharClass : unsigned char { kOther = 0, kBlank = 1, kPlain = 2, kPlainBlank = 3 };

// Per byte: JSON whitespace, or a string character taken as it is (ASCII, no quote, backslash
// or control character).
constexpr std::array<unsigned char, 256> kCharClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (std::size_t c = 0x20; c < 0x80; ++c) {
        classes[c] = kPlain;
    }
    classes['"'] = kOther;
    classes['\\'] = kOther;
    classes[' '] = kPlainBlank;
    classes['\t'] = kBlank;
    classes['\n'] = kBlank;
    classes['\r'] = kBlank;
    return classes;
}();

bool IsBlank(char c) {
    return (kCharClasses[static_cast<unsigned char>(c)] & kBlank) != 0;
}

bool IsPlain(char c) {
    return (kCharClasses[static_cast<unsigned char>(c)] & kPlain) != 0;
}

// Eight bytes are tested at once, the first in the lowest bits.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = kEachByte * 0x80;

// The high bit of each byte below `limit` (at most 0x80). Above the first such byte the marks
// may be wrong, so only the lowest one tells where.
constexpr std::uint64_t BytesBelow(std::uint64_t eight, unsigned char limit) {
    return (eight - kEachByte * limit) & ~eight & kHighBits;
}

// The high bit of each byte that ends a string's plain run: a quote, a backslash, a control
// character or a byte of a multi-byte character. Only the lowest mark is exact.
constexpr std::uint64_t NonPlainBytes(std::uint64_t eight) {
    return BytesBelow(eight ^ (kEachByte * '"'), 1) | BytesBelow(eight ^ (kEachByte * '\\'), 1) |
           BytesBelow(eight, 0x20) | (eight & kHighBits);
}

void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// An iterative parser: containers live on a stack of their own, so the nesting limit, not
// the thread's stack, decides how deep a document may go. Numbers keep their source text, so
// one that a double cannot hold (1e400) fails only the member that reads it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonParseResult Run() {
        if (text_.size() > kMaxJsonBytes) {
            return {{},
                    "malformed JSON: the text has " + std::to_string(text_.size()) +
                        " bytes, more than the limit of " + std::to_string(kMaxJsonBytes)};
        }
        if (!ParseDocument()) {
            return {{}, "malformed JSON: " + error_ + " at byte " + std::to_string(pos_)};
        }
        return {std::move(root_), {}};
    }

private:
    // An open container, filled where it stands in its parent: it was placed there when it
    // opened, and its parent takes nothing more until it closes, so no item is moved into
    // place afterwards.
    struct Frame {
        JsonValue::Object* members = nullptr;  // an object's, or
        JsonValue::Array* items = nullptr;     // an array's
    };

    enum class Step { Failed, Complete, Opened };

    bool ParseDocument() {
        while (true) {
            const Step step = ParseValue();
            if (step == Step::Failed) {
                return false;
            }
            if (step == Step::Opened) {
                continue;
            }
            // After a complete value: close the containers it completes, or go on to the next
            // item.
            while (true) {
                SkipWhitespace();
                if (stack_.empty()) {
                    return pos_ == text_.size() || Fail("unexpected text after the value");
                }
                const bool object = stack_.back().members != nullptr;
                if (Take(',')) {
                    if (object && !ParseKey()) {
                        return false;
                    }
                    break;
                }
                if (!Take(object ? '}' : ']')) {
                    return Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
                }
                CloseContainer();
            }
        }
    }

    // One value, or the opening of a container (with its first member name) whose items
    // follow.
    Step ParseValue() {
        SkipWhitespace();
        if (pos_ >= text_.size()) {
            return Failed("unexpected end of the text");
        }
        const char c = text_[pos_];
        if (c == '{' || c == '[') {
            return OpenContainer(c == '{');
        }
        bool parsed = false;
        if (c == '"') {
            std::string_view text;
            parsed = ParseString(text, decodedValue_);
            if (parsed) {
                Add([text] { return JsonValue::String(std::string(text)); });
            }
        } else if (c == '-' || IsDigit(c)) {
            parsed = ParseNumber();
        } else if (TakeWord("true")) {
            parsed = true;
            Add([] { return JsonValue::Bool(true); });
        } else if (TakeWord("false")) {
            parsed = true;
            Add([] { return JsonValue::Bool(false); });
        } else if (TakeWord("null")) {
            parsed = true;
            Add([] { return JsonValue::Null(); });
        } else {
            return Failed("invalid value");
        }
        return parsed ? Step::Complete : Step::Failed;
    }

    Step OpenContainer(bool object) {
        if (static_cast<int>(stack_.size()) >= kMaxJsonDepth) {
            return Failed("nesting deeper than " + std::to_string(kMaxJsonDepth));
        }
        ++pos_;
        JsonValue& placed =
            Add([object] { return object ? JsonValue::MakeObject() : JsonValue::MakeArray(); });
        SkipWhitespace();
        if (Take(object ? '}' : ']')) {
            return Step::Complete;
        }
        const std::size_t room = ExpectedSize();
        Frame frame;
        if (object) {
            frame.members = &placed.AsObject();
            frame.members->reserve(room);
        } else {
            frame.items = &placed.AsArray();
            frame.items->reserve(room);
        }
        stack_.push_back(frame);
        if (object && !ParseKey()) {
            return Step::Failed;
        }
        return Step::Opened;
    }

    // Siblings tend to share a shape (points, references, the entries of a list): a container
    // is given room for as many items as the one closed last at its depth, so most are made at
    // their size without growing from one or holding spare room. Past a few, a long list's
    // size says nothing of the next: those grow as they fill.
    std::size_t ExpectedSize() {
        constexpr std::size_t kMostExpected = 16;
        if (lastSizes_.size() <= stack_.size()) {
            lastSizes_.resize(stack_.size() + 1, 1);
        }
        return std::min(lastSizes_[stack_.size()], kMostExpected);
    }

    void CloseContainer() {
        const Frame& open = stack_.back();
        const std::size_t size =
            open.members != nullptr ? open.members->size() : open.items->size();
        stack_.pop_back();
        lastSizes_[stack_.size()] = size;
    }

    bool ParseKey() {
        SkipWhitespace();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return Fail("expected a member name");
        }
        if (!ParseString(pendingKey_, decodedKey_)) {
            return false;
        }
        SkipWhitespace();
        return Take(':') || Fail("expected ':'");
    }

    // A member's name, made in place by the conversion that initialises the member's name.
    struct NameOf {
        std::string_view chars;
        operator std::string() const { return std::string(chars); }
    };

    // A value made where it stays, by the conversion that initialises it there.
    template <typename Make>
    struct MadeBy {
        Make make;
        operator JsonValue() const { return make(); }
    };

    // The value where it stays: the root, the next item of the open array, or the open
    // object's member under the name read last.
    template <typename Make>
    JsonValue& Add(Make make) {
        const MadeBy<Make> value{make};
        if (stack_.empty()) {
            root_ = value;
            return root_;
        }
        const Frame& open = stack_.back();
        if (open.members != nullptr) {
            return open.members->emplace_back(NameOf{pendingKey_}, value).value;
        }
        return open.items->emplace_back(value);
    }

    bool ParseNumber() {
        const std::size_t start = pos_;
        Take('-');
        if (!Take('0') && !TakeDigits()) {
            return Fail("invalid number");
        }
        if (Take('.') && !TakeDigits()) {
            return Fail("invalid number: no digit after '.'");
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            if (!TakeDigits()) {
                return Fail("invalid number: no digit in the exponent");
            }
        }
        Add([number = text_.substr(start, pos_ - start)] {
            return JsonValue::NumberText(std::string(number));
        });
        return true;
    }

    bool TakeDigits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return pos_ > start;
    }

    // The string at pos_, as a view of the text when it is plain throughout (most are), else
    // of its characters decoded into `decoded`.
    bool ParseString(std::string_view& value, std::string& decoded) {
        ++pos_;  // the opening quote
        const std::size_t start = pos_;
        SkipPlainCharacters();
        if (pos_ < text_.size() && text_[pos_] == '"') {
            value = text_.substr(start, pos_++ - start);
            return true;
        }
        return DecodeString(start, value, decoded);
    }

    // The rest of a string whose plain run from start ended at pos_.
    bool DecodeString(std::size_t start, std::string_view& value, std::string& decoded) {
        decoded.assign(text_.data() + start, pos_ - start);
        while (pos_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                value = decoded;
                return true;
            }
            if (c < 0x20) {
                return Fail("control character in a string");
            }
            if (c == '\\') {
                if (!ParseEscape(decoded)) {
                    return false;
                }
            } else {
                const std::size_t length = ValidUtf8Length(text_, pos_);
                if (length == 0) {
                    return Fail("ill-formed UTF-8 in a string");
                }
                decoded.append(text_.substr(pos_, length));
                pos_ += length;
            }
            start = pos_;
            SkipPlainCharacters();
            decoded.append(text_.substr(start, pos_ - start));
        }
        return Fail("unterminated string");
    }

    // Past a run of plain ASCII characters in a string, eight bytes at a time while eight
    // remain.
    void SkipPlainCharacters() {
        while (pos_ + sizeof(std::uint64_t) <= text_.size()) {
            const std::uint64_t stops = NonPlainBytes(EightBytesAt(pos_));
            if (stops != 0) {
                pos_ += static_cast<std::size_t>(std::countr_zero(stops)) / 8;
                return;
            }
            pos_ += sizeof(std::uint64_t);
        }
        while (pos_ < text_.size() && IsPlain(text_[pos_])) {
            ++pos_;
        }
    }

    bool ParseEscape(std::string& out) {
        ++pos_;  // the backslash
        if (pos_ >= text_.size()) {
            return Fail("unterminated string");
        }
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return ParseUnicodeEscape(out);
            default:
                return Fail("invalid escape in a string");
        }
    }

    bool ParseUnicodeEscape(std::string& out) {
        unsigned codePoint = 0;
        if (!ReadHex4(codePoint)) {
            return false;
        }
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return Fail("a low surrogate without a high one");
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            unsigned low = 0;
            if (!Take('\\') || !Take('u') || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return Fail("a high surrogate without a low one");
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, codePoint);
        return true;
    }

    bool ReadHex4(unsigned& value) {
        if (pos_ + 4 > text_.size()) {
            return Fail("incomplete \\u escape");
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = detail::HexDigitValue(text_[pos_++]);
            if (digit < 0) {
                return Fail("invalid \\u escape");
            }
            value = (value << 4) | static_cast<unsigned>(digit);
        }
        return true;
    }

    // Shipped files are indented: after a blank, a run of spaces is passed eight at a time.
    void SkipWhitespace() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
            while (pos_ + sizeof(std::uint64_t) <= text_.size()) {
                const std::uint64_t others = EightBytesAt(pos_) ^ kEachByte * ' ';
                if (others != 0) {
                    pos_ += static_cast<std::size_t>(std::countr_zero(others)) / 8;
                    break;
                }
                pos_ += sizeof(std::uint64_t);
            }
        }
    }

    std::uint64_t EightBytesAt(std::size_t pos) const {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text_.data() + pos, sizeof eight);
        return eight;
    }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

    bool Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
        }
        return false;
    }
    Step Failed(std::string message) {
        Fail(std::move(message));
        return Step::Failed;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Frame> stack_;
    std::vector<std::size_t> lastSizes_;  // of the container closed last, by depth
    // The member name read last, until its value is placed; a decoded key and a decoded
    // string value each keep their characters apart, as a key waits while its value is read.
    std::string_view pendingKey_;
    std::string decodedKey_;
    std::string decodedValue_;
    JsonValue root_;
    std::string error_;
};

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    return Parser(text).Run();
}

}  // namespace engine
