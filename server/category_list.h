#pragma once
#include "server/query_string.h"
#include "server/script_context.h"
#include "server/script_reply.h"

namespace selvane::server {

// "taobao/tb_itemcats.php": the children of `parent_cid`, or the categories listed in `cids`.
ScriptReply AnswerCategories(const ScriptContext &context, const QueryParams &params);

}  // namespace selvane::server
