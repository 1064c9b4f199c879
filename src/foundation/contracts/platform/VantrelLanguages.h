/*
 * Pairs each language number from 0 to 43 with a text name, so code that has only one of the two
 * can look up the other. The enum holds the numbers, and the EnumInfo specialization below it
 * holds the names as a compile-time table. The two are kept in step by hand: a new language needs
 * an enumerator, a row and a larger array size.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// Languages numbered like the engine's system-language list, so a device language converts
// directly. 18 has two names; the first is the one written.
enum class VantrelLanguages {
    // A value-initialized VantrelLanguages is 0 and so means Afrikaans, not Unknown; set Unknown
    // explicitly where no language is known.
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    // An alias, equal to the enumerator above in comparisons; a switch with a case for each of the
    // two does not compile.
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    // Not the highest number, since Hindi follows at 43, so it cannot serve as a count or as the
    // upper bound of a loop.
    Unknown = 42,
    Hindi = 43,
};

template <>
struct EnumInfo<VantrelLanguages> {
    using L = VantrelLanguages;
    // Rows run in number order, so row 40 is ChineseSimplified. An extra row fails to compile
    // until 44 is raised, but a missing one compiles and leaves a last row of Afrikaans with an
    // empty name.
    static constexpr std::array<std::pair<L, std::string_view>, 44> entries{{
        {L::Afrikaans, "Afrikaans"},
        {L::Arabic, "Arabic"},
        {L::Basque, "Basque"},
        {L::Belarusian, "Belarusian"},
        {L::Bulgarian, "Bulgarian"},
        {L::Catalan, "Catalan"},
        {L::Chinese, "Chinese"},
        {L::Czech, "Czech"},
        {L::Danish, "Danish"},
        {L::Dutch, "Dutch"},
        {L::English, "English"},
        {L::Estonian, "Estonian"},
        {L::Faroese, "Faroese"},
        {L::Finnish, "Finnish"},
        {L::French, "French"},
        {L::German, "German"},
        {L::Greek, "Greek"},
        {L::Hebrew, "Hebrew"},
        {L::Hugarian, "Hugarian"},
        {L::Icelandic, "Icelandic"},
        {L::Indonesian, "Indonesian"},
        {L::Italian, "Italian"},
        {L::Japanese, "Japanese"},
        {L::Korean, "Korean"},
        {L::Latvian, "Latvian"},
        {L::Lithuanian, "Lithuanian"},
        {L::Norwegian, "Norwegian"},
        {L::Polish, "Polish"},
        {L::Portuguese, "Portuguese"},
        {L::Romanian, "Romanian"},
        {L::Russian, "Russian"},
        {L::SerboCroatian, "SerboCroatian"},
        {L::Slovak, "Slovak"},
        {L::Slovenian, "Slovenian"},
        {L::Spanish, "Spanish"},
        {L::Swedish, "Swedish"},
        {L::Thai, "Thai"},
        {L::Turkish, "Turkish"},
        {L::Ukrainian, "Ukrainian"},
        {L::Vietnamese, "Vietnamese"},
        {L::ChineseSimplified, "ChineseSimplified"},
        {L::ChineseTraditional, "ChineseTraditional"},
        {L::Unknown, "Unknown"},
        {L::Hindi, "Hindi"},
    }};
};

}  // namespace game
