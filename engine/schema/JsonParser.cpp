#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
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
    // An open container: its items (or members) so far are the tail of items_ (members_) from
    // `first`, so each container is made once at its close, at its final size, rather than grown
    // item by item.
    struct Frame {
        bool object = false;
        std::size_t first = 0;
        std::string key;  // the member name this container goes under in its parent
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
                const bool object = stack_.back().object;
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
            std::string text;
            parsed = ParseString(text) && Add(JsonValue::String(std::move(text)));
        } else if (c == '-' || IsDigit(c)) {
            parsed = ParseNumber();
        } else if (TakeWord("true")) {
            parsed = Add(JsonValue::Bool(true));
        } else if (TakeWord("false")) {
            parsed = Add(JsonValue::Bool(false));
        } else if (TakeWord("null")) {
            parsed = Add(JsonValue::Null());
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
        stack_.push_back(
            {object, object ? members_.size() : items_.size(), std::move(pendingKey_)});
        SkipWhitespace();
        if (Take(object ? '}' : ']')) {
            CloseContainer();
            return Step::Complete;
        }
        if (object && !ParseKey()) {
            return Step::Failed;
        }
        return Step::Opened;
    }

    void CloseContainer() {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        pendingKey_ = std::move(frame.key);
        Add(frame.object ? JsonValue::MakeObject(TakeTail(members_, frame.first))
                         : JsonValue::MakeArray(TakeTail(items_, frame.first)));
    }

    template <typename T>
    static std::vector<T> TakeTail(std::vector<T>& from, std::size_t first) {
        const auto start = from.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<T> tail(std::make_move_iterator(start), std::make_move_iterator(from.end()));
        from.erase(start, from.end());
        return tail;
    }

    bool ParseKey() {
        SkipWhitespace();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return Fail("expected a member name");
        }
        if (!ParseString(pendingKey_)) {
            return false;
        }
        SkipWhitespace();
        return Take(':') || Fail("expected ':'");
    }

    // Built in place: a boot adds some two hundred thousand values, and each move of one is a
    // dispatch on its kind.
    bool Add(JsonValue&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return true;
        }
        if (stack_.back().object) {
            members_.emplace_back(std::move(pendingKey_), std::move(value));
        } else {
            items_.push_back(std::move(value));
        }
        return true;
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
        return Add(JsonValue::NumberText(std::string(text_.substr(start, pos_ - start))));
    }

    bool TakeDigits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return pos_ > start;
    }

    bool ParseString(std::string& out) {
        out.clear();
        ++pos_;  // the opening quote
        while (pos_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) {
                return Fail("control character in a string");
            }
            if (c == '\\') {
                if (!ParseEscape(out)) {
                    return false;
                }
                continue;
            }
            if (c >= 0x80) {
                const std::size_t length = ValidUtf8Length(text_, pos_);
                if (length == 0) {
                    return Fail("ill-formed UTF-8 in a string");
                }
                out.append(text_.substr(pos_, length));
                pos_ += length;
                continue;
            }
            const std::size_t start = pos_;
            SkipPlainCharacters();
            out.append(text_.substr(start, pos_ - start));
        }
        return Fail("unterminated string");
    }

    // Past a run of plain ASCII characters in a string, so the run is taken in one append
    // rather than a character at a time.
    void SkipPlainCharacters() {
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

    // Shipped files are indented: their runs of spaces are passed eight at a time.
    void SkipWhitespace() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
            while (EightSpacesAt(pos_)) {
                pos_ += 8;
            }
        }
    }

    bool EightSpacesAt(std::size_t pos) const {
        constexpr std::uint64_t kEightSpaces = 0x2020202020202020ULL;
        std::uint64_t eight = 0;
        if (pos + sizeof eight > text_.size()) {
            return false;
        }
        std::memcpy(&eight, text_.data() + pos, sizeof eight);
        return eight == kEightSpaces;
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
    std::vector<JsonValue> items_;
    std::vector<JsonMember> members_;
    std::string pendingKey_;
    JsonValue root_;
    std::string error_;
};

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    return Parser(text).Run();
}

}  // namespace engine
