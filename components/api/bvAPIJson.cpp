#include "components/api/bvAPIJson.h"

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

yajl_val jsonFilledObject(yajl_val parent, const char* key)
{
    const yajl_val object = jsonObject(parent, key);
    return object && YAJL_GET_OBJECT(object)->len > 0 ? object : nullptr;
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

bool jsonTrue(yajl_val parent, const char* key)
{
    return lookup(parent, key, yajl_t_true) != nullptr;
}

bool jsonDouble(yajl_val parent, const char* key, double& value)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node || !YAJL_IS_DOUBLE(node))
        return false;
    value = YAJL_GET_DOUBLE(node);
    return true;
}

bool jsonInt64(yajl_val parent, const char* key, std::int64_t& value)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node || !YAJL_IS_INTEGER(node))
        return false;
    value = YAJL_GET_INTEGER(node);
    return true;
}

bool jsonNumberText(yajl_val parent, const char* key, std::string& text)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node)
        return false;
    text = YAJL_GET_NUMBER(node);
    return true;
}

}  // namespace bvAPI
