#pragma once
#include "server/query_string.h"
#include "server/script_context.h"
#include "server/script_reply.h"

namespace selvane::server {

// "taobao/tb_items.php": one page of ordinary items by seller nicks, query text or category.
ScriptReply AnswerShopItems(const ScriptContext &context, const QueryParams &params);

}  // namespace selvane::server
