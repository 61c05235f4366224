/*
 * Checks the rules of the process-wide type registry: repeating the same name and type changes
 * nothing, while a second name for a type, or a second type for a name, throws a std::logic_error
 * that quotes both. The tests share TypeRegistry::Global(), so what one adds is still there for
 * the next; each test adds the Lamp pair itself and so works alone or in either order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/reflect/TypeRegistry.h"

namespace hoshi::platform {
namespace {

struct RegistryTestLamp : Component {
    static void Describe(TypeBuilder<RegistryTestLamp>&) {}
};
struct RegistryTestBell : Component {
    static void Describe(TypeBuilder<RegistryTestBell>&) {}
};

// An empty result means that add returned normally, so an error that fails to appear shows as a
// text mismatch. Exceptions that are not logic_errors pass through to gtest.
std::string AddError(const std::function<void()>& add) {
    try {
        add();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(TypeRegistryTest, SamePairAgainIsHarmlessAndNamesTheComponent) {
    TypeRegistry::Global().Add<RegistryTestLamp>("RegistryTest.Lamp");
    TypeRegistry::Global().Add<RegistryTestLamp>("RegistryTest.Lamp");
    EXPECT_EQ(TypeRegistry::Global().Find("RegistryTest.Lamp")->type, std::type_index(typeid(RegistryTestLamp)));
    RegistryTestLamp lamp;
    EXPECT_EQ(lamp.TypeName(), "RegistryTest.Lamp");
}

TEST(TypeRegistryTest, ClashesAreErrorsNamingBoth) {
    TypeRegistry::Global().Add<RegistryTestLamp>("RegistryTest.Lamp");
    EXPECT_EQ(AddError([] { TypeRegistry::Global().Add<RegistryTestLamp>("RegistryTest.Light"); }),
              "type hoshi::platform::(anonymous namespace)::RegistryTestLamp registered twice: as "
              "\"RegistryTest.Lamp\" and as \"RegistryTest.Light\"");
    EXPECT_EQ(AddError([] { TypeRegistry::Global().Add<RegistryTestBell>("RegistryTest.Lamp"); }),
              "type name \"RegistryTest.Lamp\" given to two types: "
              "hoshi::platform::(anonymous namespace)::RegistryTestLamp and "
              "hoshi::platform::(anonymous namespace)::RegistryTestBell");
    // Neither clash changed what was there.
    EXPECT_EQ(TypeRegistry::Global().Find("RegistryTest.Light"), nullptr);
    // The rejected call above is the only attempt to add Bell, so its type must still be unknown.
    EXPECT_EQ(TypeRegistry::Global().Find(std::type_index(typeid(RegistryTestBell))), nullptr);
    EXPECT_EQ(TypeRegistry::Global().Find("RegistryTest.Lamp")->type, std::type_index(typeid(RegistryTestLamp)));
}

}  // namespace
}  // namespace hoshi::platform
