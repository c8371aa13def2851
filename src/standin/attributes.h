#pragma once

#include <array>

#include "core/attributes.h"
#include "engine/base/id.h"

namespace kiv::standin {

/// The battle power that one point of an attribute is worth. A rate's point is one percent.
constexpr double powerWeight(AttrKind kind) {
    if (kind == AttrKind::Hp) return 0.1;
    if (isRate(kind)) return 128;
    return kind >= AttrKind::Strength && kind <= AttrKind::Stamina ? 4 : 1;
}

/// A value for every attribute, with the rates in percent.
class Attributes {
public:
    double operator[](AttrKind kind) const { return values_[raw(kind)]; }

    void add(AttrKind kind, double value) {
        if (kind != AttrKind::None) values_[raw(kind)] += value;
    }
    void add(AttrValue attribute) { add(attribute.kind, attribute.value); }
    /// Adds as much of an attribute as is worth that battle power.
    void addPower(AttrKind kind, double power) { add(kind, power / powerWeight(kind)); }

    Attributes& operator+=(const Attributes& other) {
        for (int kind = 1; kind <= attrKindCount; ++kind) values_[kind] += other.values_[kind];
        return *this;
    }

    double power() const {
        double sum = 0;
        for (int kind = 1; kind <= attrKindCount; ++kind) sum += values_[kind] * powerWeight(AttrKind{kind});
        return sum;
    }

private:
    std::array<double, attrKindCount + 1> values_{};
};

}  // namespace kiv::standin
