// Names of parameterised tests that say what each case holds.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vullo::test {

// Names a case by its parameter's name: a name() function or a `name`
// member (text).
struct NamedParam {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        if constexpr (requires { info.param.name(); })
            return info.param.name();
        else
            return std::string(info.param.name);
    }
};

// Names a case by a word and its number parameter: "seed3".
struct NumberedParam {
    const char* word;
    template <class N>
    std::string operator()(const ::testing::TestParamInfo<N>& info) const {
        return word + std::to_string(info.param);
    }
};

}  // namespace vullo::test
