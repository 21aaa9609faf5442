#pragma once

#include "libs/serialization/Json.h"
#include "libs/serialization/PolymorphicRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

// Shared pointers in the wire form of the JSON archives' polymorphic pointers:
// {"polymorphic_id": …, ["polymorphic_name": …,] "ptr_wrapper": {"id": …, ["data": {…}]}}.
namespace sqnd::serialization {

constexpr std::uint32_t NewEntryBit = 0x80000000u;  // first use of a name or object in the document
constexpr std::uint32_t ExactTypeBit = 0x40000000u; // pointer written without a registry lookup

namespace pointer_detail {

// What the input archive keeps per object id: the object together with the kind of
// pointer that introduced it, so a later reference cannot reinterpret it as another kind.
struct TrackedObject
{
    const std::type_info* kind;
    std::shared_ptr<void> object;
};

template<class T>
void trackObject(cereal::JSONInputArchive& ar, std::uint32_t id, const std::shared_ptr<T>& object)
{
    ar.registerSharedPointer(id, std::make_shared<TrackedObject>(TrackedObject{&typeid(T), object}));
}

template<class T>
std::shared_ptr<T> trackedObject(cereal::JSONInputArchive& ar, std::uint32_t id)
{
    if (id == 0)
        return nullptr;
    auto slot = std::static_pointer_cast<TrackedObject>(ar.getSharedPointer(id));
    if (!slot || *slot->kind != typeid(T))
        throw cereal::Exception("Error while trying to deserialize a smart pointer. Id " + std::to_string(id)
                                + " refers to another kind of object");
    return std::static_pointer_cast<T>(slot->object);
}

template<class Archive, class T>
void namedValue(Archive& ar, const char* name, T&& value)
{
    ar(cereal::make_nvp(name, std::forward<T>(value)));
}

} // namespace pointer_detail

// Writes the wrapper around one object; `writeData` writes its own members into "data".
template<class T, class WriteData>
void savePointerWrapper(cereal::JSONOutputArchive& ar, const std::shared_ptr<T>& object, WriteData writeData)
{
    ar.setNextName("ptr_wrapper");
    ar.startNode();
    const std::uint32_t id = ar.registerSharedPointer(object);
    pointer_detail::namedValue(ar, "id", id);
    if (id & NewEntryBit) {
        ar.setNextName("data");
        ar.startNode();
        writeData(ar, *object);
        ar.finishNode();
    }
    ar.finishNode();
}

// Reads the wrapper: a new object id creates the object and reads its "data";
// a known id hands out the object read earlier in the same document.
template<class T, class Create, class ReadData>
std::shared_ptr<T> loadPointerWrapper(cereal::JSONInputArchive& ar, Create create, ReadData readData)
{
    ar.setNextName("ptr_wrapper");
    ar.startNode();
    std::uint32_t id = 0;
    pointer_detail::namedValue(ar, "id", id);
    std::shared_ptr<T> result;
    if (id & NewEntryBit) {
        result = create();
        pointer_detail::trackObject<T>(ar, id, result);
        ar.setNextName("data");
        ar.startNode();
        readData(ar, *result);
        ar.finishNode();
    } else {
        result = pointer_detail::trackedObject<T>(ar, id);
    }
    ar.finishNode();
    return result;
}

// A pointer to the abstract Root, written through the registration of its dynamic class.
template<class Root>
void savePolymorphicPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<Root>& object)
{
    if (!object) {
        pointer_detail::namedValue(ar, "polymorphic_id", std::uint32_t(0));
        return;
    }
    const auto* binding = PolymorphicRegistry<Root>::findByType(typeid(*object));
    if (!binding)
        throw cereal::Exception(std::string("Trying to save an unregistered polymorphic type (") + typeid(*object).name()
                                + ").\nMake sure your type is registered before it is saved.");
    const std::uint32_t nameId = ar.registerPolymorphicType(binding->name.c_str());
    pointer_detail::namedValue(ar, "polymorphic_id", nameId);
    if (nameId & NewEntryBit)
        pointer_detail::namedValue(ar, "polymorphic_name", binding->name);
    savePointerWrapper(ar, object, [binding](cereal::JSONOutputArchive& a, const Root& o) { binding->save(a, o); });
}

// Reads a pointer to the abstract Root; the class named in the document must be registered.
template<class Root>
std::shared_ptr<Root> loadPolymorphicPointer(cereal::JSONInputArchive& ar)
{
    std::uint32_t nameId = 0;
    pointer_detail::namedValue(ar, "polymorphic_id", nameId);
    if (nameId == 0)
        return nullptr;
    if (nameId & ExactTypeBit)
        throw cereal::Exception("Cannot load a polymorphic type that is not default constructable and does not have a "
                                "load_and_construct function");
    std::string name;
    if (nameId & NewEntryBit) {
        pointer_detail::namedValue(ar, "polymorphic_name", name);
        ar.registerPolymorphicName(nameId, name);
    } else {
        name = ar.getPolymorphicName(nameId);
    }
    const auto* binding = PolymorphicRegistry<Root>::findByName(name);
    if (!binding)
        throw cereal::Exception("Trying to load an unregistered polymorphic type (" + name
                                + ").\nMake sure your type is registered before it is loaded.");
    return loadPointerWrapper<Root>(ar, binding->create, [binding](cereal::JSONInputArchive& a, Root& o) { binding->load(a, o); });
}

} // namespace sqnd::serialization
