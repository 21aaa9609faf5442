#pragma once

// A service interface lists its remote methods as one row each in a table macro
// (I<Service>Methods.h), expanded into the interface's pure virtuals, the client's overrides and
// the client's definitions (remote/core/RemoteCall.h):
//
//   RESULT_METHOD(ResultType, method, WireRow, (ArgType, arg)...)   returns AsyncFunction<ResultType>
//   VOID_METHOD(method, WireRow, (ArgType, arg)...)                returns AsyncTask
//
// A method without arguments writes `()` as its only argument. An argument may name the row member
// that receives it when that differs from its own name: (ArgType, arg, member). Types holding a
// comma go through an alias. WireRow is the request row, named from orvane::remote.

#define ORVANE_ROWS_EXPAND(x) x

// Counts the elements of one argument entry: 0 for `()`, else 2 or 3.
#define ORVANE_ROWS_PICK4(_1, _2, _3, NAME, ...) NAME
#define ORVANE_ROWS_ARG(M2, M3, ...) ORVANE_ROWS_EXPAND(ORVANE_ROWS_PICK4(__VA_ARGS__, M3, M2, ORVANE_ROWS_NONE, ~)(__VA_ARGS__))
#define ORVANE_ROWS_NONE(...)

// Applies M to each argument entry; the _C variant separates the results with commas.
#define ORVANE_ROWS_FE_1(M, S, a) M a
#define ORVANE_ROWS_FE_2(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_1(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_3(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_2(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_4(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_3(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_5(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_4(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_6(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_5(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_7(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_6(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_8(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_7(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_9(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_8(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_10(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_9(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_11(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_10(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_12(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_11(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_13(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_12(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_14(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_13(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_15(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_14(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_16(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_15(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_17(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_16(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_18(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_17(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_19(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_18(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_20(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_19(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_21(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_20(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_22(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_21(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_23(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_22(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_24(M, S, a, ...) M a S() ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_23(M, S, __VA_ARGS__))
#define ORVANE_ROWS_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19,  \
                            _20, _21, _22, _23, _24, NAME, ...)                                                \
    NAME
#define ORVANE_ROWS_FOR_EACH_SEP(M, S, ...)                                                                        \
    ORVANE_ROWS_EXPAND(ORVANE_ROWS_FE_PICK(__VA_ARGS__, ORVANE_ROWS_FE_24, ORVANE_ROWS_FE_23, ORVANE_ROWS_FE_22,      \
                                          ORVANE_ROWS_FE_21, ORVANE_ROWS_FE_20, ORVANE_ROWS_FE_19, ORVANE_ROWS_FE_18,  \
                                          ORVANE_ROWS_FE_17, ORVANE_ROWS_FE_16, ORVANE_ROWS_FE_15, ORVANE_ROWS_FE_14,      \
                                          ORVANE_ROWS_FE_13, ORVANE_ROWS_FE_12, ORVANE_ROWS_FE_11, ORVANE_ROWS_FE_10, \
                                          ORVANE_ROWS_FE_9, ORVANE_ROWS_FE_8, ORVANE_ROWS_FE_7, ORVANE_ROWS_FE_6,     \
                                          ORVANE_ROWS_FE_5, ORVANE_ROWS_FE_4, ORVANE_ROWS_FE_3, ORVANE_ROWS_FE_2,     \
                                          ORVANE_ROWS_FE_1)(M, S, __VA_ARGS__))
#define ORVANE_ROWS_COMMA() ,
#define ORVANE_ROWS_NOTHING()
#define ORVANE_ROWS_FOR_EACH(M, ...) ORVANE_ROWS_FOR_EACH_SEP(M, ORVANE_ROWS_NOTHING, __VA_ARGS__)
#define ORVANE_ROWS_FOR_EACH_C(M, ...) ORVANE_ROWS_FOR_EACH_SEP(M, ORVANE_ROWS_COMMA, __VA_ARGS__)

// One parameter of the method's signature.
#define ORVANE_ROWS_PARAM_2(Type, arg) Type arg
#define ORVANE_ROWS_PARAM_3(Type, arg, member) Type arg
#define ORVANE_ROWS_PARAM(...) ORVANE_ROWS_ARG(ORVANE_ROWS_PARAM_2, ORVANE_ROWS_PARAM_3, __VA_ARGS__)
#define ORVANE_ROWS_PARAMS(...) ORVANE_ROWS_FOR_EACH_C(ORVANE_ROWS_PARAM, __VA_ARGS__)

// The same signature with unnamed parameters, for doubles that ignore their arguments.
#define ORVANE_ROWS_TYPE_2(Type, arg) Type
#define ORVANE_ROWS_TYPE_3(Type, arg, member) Type
#define ORVANE_ROWS_TYPE(...) ORVANE_ROWS_ARG(ORVANE_ROWS_TYPE_2, ORVANE_ROWS_TYPE_3, __VA_ARGS__)
#define ORVANE_ROWS_TYPES(...) ORVANE_ROWS_FOR_EACH_C(ORVANE_ROWS_TYPE, __VA_ARGS__)

// Interface: one pure virtual per row.
#define ORVANE_DECLARE_RESULT_METHOD(ResultType, method, WireRow, ...)                                              \
    virtual std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> method(ORVANE_ROWS_PARAMS(__VA_ARGS__)) = 0;
#define ORVANE_DECLARE_VOID_METHOD(method, WireRow, ...)                                                            \
    virtual std::shared_ptr<::sqnd::common::AsyncTask> method(ORVANE_ROWS_PARAMS(__VA_ARGS__)) = 0;

// Client class: one override per row.
#define ORVANE_OVERRIDE_RESULT_METHOD(ResultType, method, WireRow, ...)                                             \
    std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> method(ORVANE_ROWS_PARAMS(__VA_ARGS__)) override;
#define ORVANE_OVERRIDE_VOID_METHOD(method, WireRow, ...)                                                           \
    std::shared_ptr<::sqnd::common::AsyncTask> method(ORVANE_ROWS_PARAMS(__VA_ARGS__)) override;
