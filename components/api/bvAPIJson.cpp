#include "components/api/bvAPIJson.h"

#include <cmath>

namespace bvAPI {

namespace {

yajl_val lookup(yajl_val parent, const char* key, yajl_type type)
{
    const char* path[] = {key, nullptr};
    return parent ? yajl_tree_get(parent, path, type) : nullptr;
}

}  // namespace

yajl_val jsonObject(yajl_val parent, const char* key)
{
    return lookup(parent, key, yajl_t_object);
}

yajl_val jsonArray(yajl_val parent, const char* key)
{
    return lookup(parent, key, yajl_t_array);
}

bool jsonString(yajl_val parent, const char* key, std::string& value)
{
    const yajl_val node = lookup(parent, key, yajl_t_string);
    if (!node)
        return false;
    value = YAJL_GET_STRING(node);
    return true;
}

bool jsonInteger(yajl_val parent, const char* key, std::int64_t& value)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node)
        return false;
    if (YAJL_IS_INTEGER(node)) {
        value = YAJL_GET_INTEGER(node);
        return true;
    }
    if (!YAJL_IS_DOUBLE(node))
        return false;
    // Beyond what 64 bits hold the cast would be undefined: count it as missing.
    const double number = std::trunc(YAJL_GET_DOUBLE(node));
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
        return false;
    value = static_cast<std::int64_t>(number);
    return true;
}

bool jsonNumberText(yajl_val parent, const char* key, std::string& text)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node || !YAJL_GET_NUMBER(node))
        return false;
    text = YAJL_GET_NUMBER(node);
    return true;
}

bool jsonIsTrue(yajl_val parent, const char* key)
{
    return lookup(parent, key, yajl_t_true) != nullptr;
}

bool jsonParsedInteger(yajl_val parent, const char* key, long long& value)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node)
        return false;
    value = YAJL_GET_INTEGER(node);
    return true;
}

}  // namespace bvAPI
