#pragma once

#include "rtl/errors.h"

namespace velmora::test {

// The code of the InOutError that action raises, or 0 when it raises none.
template <class Action>
int inout_code(Action&& action)
{
    try {
        action();
    } catch (const rtl::InOutError& error) {
        return error.code();
    }
    return 0;
}

} // namespace velmora::test
