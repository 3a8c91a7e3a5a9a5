#pragma once
// MsgData: one player-facing message in every language of the game.

#include <string>
#include <string_view>

namespace data {

struct MsgData {
    int ID = 0;
    std::string MsgId;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string English;
    std::string French;
    std::string German;
    std::string Indonesian;
    std::string Japanese;
    std::string Korean;
    std::string Portuguese;
    std::string Russian;
    std::string Spanish;
    std::string Thai;
    std::string Vietnamese;
    std::string Arabic;
    std::string Hungarian;

    // The text of the column named `language` (a language code); nullptr when
    // the record has no such column.
    const std::string* Text(std::string_view language) const;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("ID", s.ID);
        v("MsgId", s.MsgId);
        languageFields(s, v);
    }
    // The fifteen language columns, named by their language codes.
    template <class S, class V>
    static void languageFields(S& s, V& v) {
        v("ChineseSimplified", s.ChineseSimplified);
        v("ChineseTraditional", s.ChineseTraditional);
        v("English", s.English);
        v("French", s.French);
        v("German", s.German);
        v("Indonesian", s.Indonesian);
        v("Japanese", s.Japanese);
        v("Korean", s.Korean);
        v("Portuguese", s.Portuguese);
        v("Russian", s.Russian);
        v("Spanish", s.Spanish);
        v("Thai", s.Thai);
        v("Vietnamese", s.Vietnamese);
        v("Arabic", s.Arabic);
        v("Hungarian", s.Hungarian);
    }
};

}  // namespace data
