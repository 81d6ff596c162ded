// What a ListWidget needs of the widget that scrolls it. All values are in lines.
#pragma once

#include "framework/widgets/Widget.h"

namespace Fw {

class ScrollBar : public Widget {
public:
    virtual void SetMaxValue(double maxValue) = 0;
    virtual void SetPageSize(double pageSize) = 0;
    virtual void SetValue(double value) = 0;
    virtual double GetValue() const = 0;
};

} // namespace Fw
