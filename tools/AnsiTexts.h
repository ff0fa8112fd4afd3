#pragma once

#include <initializer_list>
#include <vector>

#include "system/AnsiString.h"
#include "system/CodePage.h"

namespace spravka::tools {

// The generator's word lists are written in UTF-8 source and used in the code page, where widths count characters.
inline std::vector<AnsiString> ansiTexts(std::initializer_list<const char*> utf8Texts) {
    std::vector<AnsiString> texts;
    texts.reserve(utf8Texts.size());
    for (const char* text : utf8Texts)
        texts.push_back(system::ansiFromUtf8(text));
    return texts;
}

}  // namespace spravka::tools
