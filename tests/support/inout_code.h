#pragma once

#include "rtl/errors.h"

#include <string>

namespace velmora::test {

// The code of the InOutError that action raises, or 0 when it raises none;
// its text goes to message when one is given.
template <class Action>
int inout_code(Action&& action, std::string* message = nullptr)
{
    try {
        action();
    } catch (const rtl::InOutError& error) {
        if (message)
            *message = error.what();
        return error.code();
    }
    return 0;
}

} // namespace velmora::test
