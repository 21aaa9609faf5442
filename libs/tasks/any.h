#pragma once

#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace sqnd {

// Thrown when an any does not hold exactly the requested type.
class bad_any_cast : public std::bad_cast
{
public:
    const char* what() const noexcept override { return "bad any cast"; }
};

// A value of any copyable type. Values of at most two machine words (that move without
// throwing) live inline; larger ones live in a heap copy whose address takes the first word.
class any
{
public:
    any() noexcept = default;

    any(const any& other)
    {
        if (other.handler) {
            other.handler->copy(other.storage, storage);
            handler = other.handler;
        }
    }

    any(any&& other) noexcept
    {
        if (other.handler) {
            other.handler->move(other.storage, storage);
            handler = other.handler;
            other.reset();
        }
    }

    template <typename T, typename D = std::decay_t<T>,
              typename = std::enable_if_t<!std::is_same<D, any>::value>>
    any(T&& value) // NOLINT: implicit, like the standard any
    {
        static_assert(std::is_copy_constructible<D>::value, "an any holds only copyable values");
        Handlers<D>::create(storage, std::forward<T>(value));
        handler = &Handlers<D>::table;
    }

    ~any() { reset(); }

    any& operator=(const any& other)
    {
        any(other).swap(*this);
        return *this;
    }

    any& operator=(any&& other) noexcept
    {
        any(std::move(other)).swap(*this);
        return *this;
    }

    template <typename T, typename D = std::decay_t<T>,
              typename = std::enable_if_t<!std::is_same<D, any>::value>>
    any& operator=(T&& value)
    {
        any(std::forward<T>(value)).swap(*this);
        return *this;
    }

    void reset() noexcept
    {
        if (handler) {
            handler->destroy(storage);
            handler = nullptr;
        }
    }

    void swap(any& other) noexcept
    {
        if (this == &other)
            return;
        if (handler && handler == other.handler) {
            handler->swap(storage, other.storage);
            return;
        }
        any temp;
        if (other.handler) {
            other.handler->move(other.storage, temp.storage);
            temp.handler = other.handler;
            other.reset();
        }
        if (handler) {
            handler->move(storage, other.storage);
            other.handler = handler;
            reset();
        }
        if (temp.handler) {
            temp.handler->move(temp.storage, storage);
            handler = temp.handler;
            temp.reset();
        }
    }

    bool empty() const noexcept { return handler == nullptr; }
    bool has_value() const noexcept { return handler != nullptr; }

    // The held type; void for an empty any.
    const std::type_info& type() const noexcept { return handler ? handler->type() : typeid(void); }

private:
    union Storage
    {
        void* words[2];
        void* heap;
        std::aligned_storage_t<2 * sizeof(void*), alignof(void*)> inlineBytes;
    };

    struct HandlerTable
    {
        const std::type_info& (*type)();
        void (*destroy)(Storage&);
        void (*copy)(const Storage& from, Storage& to);
        void (*move)(Storage& from, Storage& to);
        void (*swap)(Storage& a, Storage& b);
    };

    template <typename T>
    static constexpr bool fitsInline = sizeof(T) <= sizeof(Storage) && alignof(Storage) % alignof(T) == 0
                                       && std::is_nothrow_move_constructible<T>::value;

    template <typename T, bool Inline = fitsInline<T>>
    struct Handlers;

    template <typename T>
    struct Handlers<T, true>
    {
        template <typename V>
        static void create(Storage& s, V&& value) { ::new (static_cast<void*>(&s.inlineBytes)) T(std::forward<V>(value)); }
        static T* get(const Storage& s) { return std::launder(reinterpret_cast<T*>(const_cast<Storage&>(s).words)); }
        static const std::type_info& type() { return typeid(T); }
        static void destroy(Storage& s) { get(s)->~T(); }
        static void copy(const Storage& from, Storage& to) { create(to, *get(from)); }
        static void move(Storage& from, Storage& to) { create(to, std::move(*get(from))); }
        // Through move construction, so held types need no assignment.
        static void swap(Storage& a, Storage& b)
        {
            Storage temp;
            move(a, temp);
            destroy(a);
            move(b, a);
            destroy(b);
            move(temp, b);
            destroy(temp);
        }
        static constexpr HandlerTable table{&type, &destroy, &copy, &move, &swap};
    };

    template <typename T>
    struct Handlers<T, false>
    {
        template <typename V>
        static void create(Storage& s, V&& value) { s.heap = new T(std::forward<V>(value)); }
        static T* get(const Storage& s) { return static_cast<T*>(s.heap); }
        static const std::type_info& type() { return typeid(T); }
        static void destroy(Storage& s)
        {
            delete get(s);
            s.heap = nullptr;
        }
        static void copy(const Storage& from, Storage& to) { to.heap = from.heap ? new T(*get(from)) : nullptr; }
        static void move(Storage& from, Storage& to)
        {
            to.heap = from.heap;
            from.heap = nullptr;
        }
        static void swap(Storage& a, Storage& b) { std::swap(a.heap, b.heap); }
        static constexpr HandlerTable table{&type, &destroy, &copy, &move, &swap};
    };

    template <typename T>
    friend T any_cast(const any& value);

    Storage storage{};
    const HandlerTable* handler = nullptr;
};

// A copy of the held value when the held type is exactly T (no conversion is tried).
template <typename T>
T any_cast(const any& value)
{
    using D = std::remove_cv_t<std::remove_reference_t<T>>;
    if (!value.handler || value.type() != typeid(D))
        throw bad_any_cast();
    const D* held = any::Handlers<D>::get(value.storage);
    if (!held)
        throw bad_any_cast();
    return *held;
}

inline void swap(any& a, any& b) noexcept
{
    a.swap(b);
}

} // namespace sqnd
