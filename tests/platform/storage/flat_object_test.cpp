#include "platform/storage/flat_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The members' texts end where their values end, whatever brackets or quotes a string holds; text that is
// not one object's shape is refused.
TEST(SplitFlatObjectTest, FindsWhereEachValueEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> members;  // "key=value text"; empty with refused
        bool refused;
    };
    const Case cases[] = {
        {" {} ", {}, false},
        {R"({"a": 1, "b" : "}\"{" ,"c":[1, {"d": "]"}], "": -2e9})",
         {"a=1", R"(b="}\"{")", R"(c=[1, {"d": "]"}])", "=-2e9"},
         false},
        {R"({"\u0041": 1e309})", {"A=1e309"}, false},
        {R"({"a": [[[]]]})", {"a=[[[]]]"}, false},
        {R"([1])", {}, true},
        {R"({"a": 1} x)", {}, true},
        {R"({"a" 1})", {}, true},
        {R"({"a": 1,})", {}, true},
        {R"({"a": [1})", {}, true},
        {R"({"a": "open})", {}, true},
        {R"({a: 1})", {}, true},
        {R"({"a": })", {}, true},
    };
    for (const Case& c : cases) {
        const auto members = platform::SplitFlatObject(c.text);
        ASSERT_EQ(!members, c.refused) << c.text;
        if (!members) continue;
        std::vector<std::string> got;
        for (const auto& m : *members) got.push_back(m.key + "=" + std::string(m.value));
        EXPECT_EQ(got, c.members) << c.text;
    }
}

}  // namespace
