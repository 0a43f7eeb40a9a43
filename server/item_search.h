#pragma once
#include "server/query_string.h"
#include "server/script_context.h"
#include "server/script_reply.h"

namespace selvane::server {

// "taobao/tbk_items.php": one page of affiliate items by keyword, category and filters.
ScriptReply AnswerItemSearch(const ScriptContext &context, const QueryParams &params);

}  // namespace selvane::server
