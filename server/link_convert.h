#pragma once
#include "server/query_string.h"
#include "server/script_context.h"
#include "server/script_reply.h"

namespace selvane::server {

// "taobao/tbk_items_convert.php": an affiliate item for each known number in `num_iids`.
ScriptReply AnswerLinkConversion(const ScriptContext &context, const QueryParams &params);

}  // namespace selvane::server
