#pragma once

#include <string>
#include <string_view>

// Numbers as the player sees them. Decimals use the current culture's separator.
namespace game::Extensions {

// "0" for 0; otherwise two decimals up to 9.99, one up to 99.99, none above, and while the
// text holds a '.' its trailing '0', '.' and ',' characters are removed.
std::string ToPrettyNumber(float number);
// The plain integer below minNumber; otherwise divided by 1000 per step with a magnitude
// letter (K M G T P E Z Y): "12.3K", "150K", "1.50M".
std::string ToPrettyNumber(int number, int minNumber = 10000);
// The plain integer up to 9999; otherwise the abbreviated form with a custom format made of
// '0' (digit shown) and '#' (digit shown when not a trailing zero) with at most one '.'.
// Another format is logged and "0.0" is used.
std::string GetNumberExpression(int number, std::string_view format = "0.0");
// "{done}/{total}", as progress counters read.
std::string ToFraction(int done, int total);
// From 999 up a space before the last three digits: "1 000", "1234 567", " 999".
std::string ToSeparated(int number);
// "50%" for 1.5: the multiplier times 100 rounded half to even, minus 100.
std::string MultiplierToPercent(float multiplier);
// (value + 0.001) rounded half to even.
int RoundToInt(float value);
float ToFloat(int thisInt);
// The value limited to [-maxRange, maxRange]; minRange does not take part.
int ClampRange(int thisInt, int maxRange, int minRange);
float ClampRange(float thisFloat, float maxRange, float minRange);
// The value, or 0 when negative (-0 too for floats).
int Possitive(int thisInt);
float Possitive(float thisFloat);

}  // namespace game::Extensions
