/*
 * Finds named floats by a linear search in which the first match wins, and derives the drawn alpha
 * from two of them.
 */
#include "platform/ui/Material.h"

#include <algorithm>

namespace hoshi::platform {

void Material::Describe(TypeBuilder<Material>& t) {
    t.field("texture", &Material::texture);
    t.field("texture_offset", &Material::texture_offset);
    t.field("texture_tiling", &Material::texture_tiling);
    t.field("floats", &Material::floats);
}

bool Material::HasFloat(std::string_view name) const {
    return std::any_of(floats.begin(), floats.end(), [&](const MaterialFloat& f) { return f.name == name; });
}

float Material::GetFloat(std::string_view name) const {
    for (const MaterialFloat& f : floats)
        if (f.name == name) return f.value;
    return 0;
}

void Material::SetFloat(std::string_view name, float value) {
    for (MaterialFloat& f : floats)
        if (f.name == name) {
            f.value = value;
            return;
        }
    // Reached only when no entry has the name, so SetFloat adds no duplicates.
    floats.push_back({std::string(name), value});
}

float Material::DrawnAlpha() const {
    // GetFloat alone would read an unset "_Alpha" as 0 and hide the picture. With "_Alpha" 0.8 and
    // "_Range" 0.25 the result is 0.8 * 0.75 = 0.6.
    float alpha = HasFloat("_Alpha") ? GetFloat("_Alpha") : 1;
    if (HasFloat("_Range")) alpha *= 1 - GetFloat("_Range");
    return std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace hoshi::platform
