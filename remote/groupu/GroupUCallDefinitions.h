#pragma once

#include "remote/core/RemoteCall.h"
#include "remote/groupu/GroupUReplyForms.h"

// Definitions of the users, upload and upload-file table rows: a result reaches the task in its
// reply form (GroupUReplyForms.h), everything else as in RemoteCall.h.
#define ORVANE_GU_DEFINE_RESULT_METHOD(ResultType, method, WireRow, ...)                                           \
    std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> ORVANE_REMOTE_CLIENT::method(                         \
        ORVANE_ROWS_PARAMS(__VA_ARGS__))                                                                             \
    {                                                                                                                \
        WireRow row{};                                                                                               \
        ORVANE_ROWS_FOR_EACH(ORVANE_ROWS_ASSIGN, __VA_ARGS__)                                                        \
        using Form = ::orvane::remote::groupu::ReplyForm<ResultType>;                                               \
        return ::orvane::remote::makeConvertedCall<ResultType, typename Form::Wire>(                                 \
            this, QStringLiteral(#method), std::move(row),                                                           \
            [](typename Form::Wire& wire) { return Form::take(wire); });                                             \
    }
