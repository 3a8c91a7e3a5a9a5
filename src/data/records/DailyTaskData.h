#pragma once
// DailyTaskData: one daily task.

#include <string>

namespace data {

struct DailyTaskData {
    int id = 0;
    std::string name;
    std::string msgId;   // description, a format whose first placeholder gets condArg
    int cond = 0;        // task event code 0-9
    int condArg = 0;     // target value
    int calcMethod = 0;  // a TaskCondCalcMethod value
    int point = 0;       // weekly points paid on claim
    int goAction = 0;    // a TaskGoAction value

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("msgId", s.msgId);
        v("cond", s.cond);
        v("condArg", s.condArg);
        v("calcMethod", s.calcMethod);
        v("point", s.point);
        v("goAction", s.goAction);
    }
};

}  // namespace data
