#pragma once

#include "remote/core/RequestEncoding.h"

// One row per remote method: ORVANE_REQUEST(Service, method, quiet, (Type, member)...) declares
// the method's argument record `method` (members in body order) with its service and wire names,
// its log discretion and a visitor over its members, and declares its serializer encode(record).
// A member's type carries its writer and its presence rule (RequestEncoding.h).

#define ORVANE_RQ_EXPAND(x) x
#define ORVANE_RQ_FE_1(M, a) M a
#define ORVANE_RQ_FE_2(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_1(M, __VA_ARGS__))
#define ORVANE_RQ_FE_3(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_2(M, __VA_ARGS__))
#define ORVANE_RQ_FE_4(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_3(M, __VA_ARGS__))
#define ORVANE_RQ_FE_5(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_4(M, __VA_ARGS__))
#define ORVANE_RQ_FE_6(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_5(M, __VA_ARGS__))
#define ORVANE_RQ_FE_7(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_6(M, __VA_ARGS__))
#define ORVANE_RQ_FE_8(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_7(M, __VA_ARGS__))
#define ORVANE_RQ_FE_9(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_8(M, __VA_ARGS__))
#define ORVANE_RQ_FE_10(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_9(M, __VA_ARGS__))
#define ORVANE_RQ_FE_11(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_10(M, __VA_ARGS__))
#define ORVANE_RQ_FE_12(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_11(M, __VA_ARGS__))
#define ORVANE_RQ_FE_13(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_12(M, __VA_ARGS__))
#define ORVANE_RQ_FE_14(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_13(M, __VA_ARGS__))
#define ORVANE_RQ_FE_15(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_14(M, __VA_ARGS__))
#define ORVANE_RQ_FE_16(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_15(M, __VA_ARGS__))
#define ORVANE_RQ_FE_17(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_16(M, __VA_ARGS__))
#define ORVANE_RQ_FE_18(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_17(M, __VA_ARGS__))
#define ORVANE_RQ_FE_19(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_18(M, __VA_ARGS__))
#define ORVANE_RQ_FE_20(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_19(M, __VA_ARGS__))
#define ORVANE_RQ_FE_21(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_20(M, __VA_ARGS__))
#define ORVANE_RQ_FE_22(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_21(M, __VA_ARGS__))
#define ORVANE_RQ_FE_23(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_22(M, __VA_ARGS__))
#define ORVANE_RQ_FE_24(M, a, ...) M a ORVANE_RQ_EXPAND(ORVANE_RQ_FE_23(M, __VA_ARGS__))
#define ORVANE_RQ_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                          _20, _21, _22, _23, _24, NAME, ...)                                                  \
    NAME
#define ORVANE_RQ_FOR_EACH(M, ...)                                                                                  \
    ORVANE_RQ_EXPAND(ORVANE_RQ_FE_PICK(__VA_ARGS__, ORVANE_RQ_FE_24, ORVANE_RQ_FE_23, ORVANE_RQ_FE_22,            \
                                       ORVANE_RQ_FE_21, ORVANE_RQ_FE_20, ORVANE_RQ_FE_19, ORVANE_RQ_FE_18,           \
                                       ORVANE_RQ_FE_17, ORVANE_RQ_FE_16, ORVANE_RQ_FE_15, ORVANE_RQ_FE_14, ORVANE_RQ_FE_13, ORVANE_RQ_FE_12,               \
                                       ORVANE_RQ_FE_11, ORVANE_RQ_FE_10, ORVANE_RQ_FE_9, ORVANE_RQ_FE_8,             \
                                       ORVANE_RQ_FE_7, ORVANE_RQ_FE_6, ORVANE_RQ_FE_5, ORVANE_RQ_FE_4,               \
                                       ORVANE_RQ_FE_3, ORVANE_RQ_FE_2, ORVANE_RQ_FE_1)(M, __VA_ARGS__))

#define ORVANE_RQ_DECLARE_MEMBER(Type, member) Type member{};
#define ORVANE_RQ_VISIT_MEMBER(Type, member) visit(#member, member);

#define ORVANE_REQUEST(Service, method, quietness, ...)                                                          \
    struct method                                                                                                  \
    {                                                                                                              \
        static constexpr const char* serviceName = Service;                                                        \
        static constexpr const char* methodName = #method;                                                         \
        static constexpr ::orvane::remote::request::Quiet quiet = ::orvane::remote::request::Quiet::quietness;       \
        ORVANE_RQ_FOR_EACH(ORVANE_RQ_DECLARE_MEMBER, __VA_ARGS__)                                                  \
        template<class Visit>                                                                                      \
        void forEachMember(Visit&& visit) const                                                                    \
        {                                                                                                          \
            ORVANE_RQ_FOR_EACH(ORVANE_RQ_VISIT_MEMBER, __VA_ARGS__)                                                \
        }                                                                                                          \
        template<class Visit>                                                                                      \
        void forEachMember(Visit&& visit)                                                                          \
        {                                                                                                          \
            ORVANE_RQ_FOR_EACH(ORVANE_RQ_VISIT_MEMBER, __VA_ARGS__)                                                \
        }                                                                                                          \
    };                                                                                                             \
    QString encode(const method& request);

// A method without arguments: its record is empty and its body is always "{\n}".
#define ORVANE_QUIET_EMPTY_REQUEST(Service, method, quietness)                                                  \
    struct method                                                                                                  \
    {                                                                                                              \
        static constexpr const char* serviceName = Service;                                                        \
        static constexpr const char* methodName = #method;                                                         \
        static constexpr ::orvane::remote::request::Quiet quiet = ::orvane::remote::request::Quiet::quietness;       \
        template<class Visit>                                                                                      \
        void forEachMember(Visit&&) const                                                                          \
        {                                                                                                          \
        }                                                                                                          \
    };                                                                                                             \
    QString encode(const method& request);
#define ORVANE_EMPTY_REQUEST(Service, method) ORVANE_QUIET_EMPTY_REQUEST(Service, method, None)

// The serializer definitions of a service's rows, in its own source file.
#define ORVANE_DEFINE_REQUEST(Service, method, ...)                                                              \
    QString encode(const method& request)                                                                          \
    {                                                                                                              \
        return ::orvane::remote::request::encodeRequest(request);                                                   \
    }
#define ORVANE_DEFINE_EMPTY_REQUEST(Service, method)                                                             \
    QString encode(const method&)                                                                                  \
    {                                                                                                              \
        return ::orvane::remote::request::emptyArgumentsJson();                                                     \
    }
