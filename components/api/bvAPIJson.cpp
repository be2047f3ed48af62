#include "components/api/bvAPIJson.h"

namespace bvAPI {

yajl_val jsonObject(yajl_val parent, const char* key)
{
    const char* path[] = {key, nullptr};
    return parent ? yajl_tree_get(parent, path, yajl_t_object) : nullptr;
}

bool jsonString(yajl_val parent, const char* key, std::string& value)
{
    const char* path[] = {key, nullptr};
    const yajl_val node = parent ? yajl_tree_get(parent, path, yajl_t_string) : nullptr;
    if (!node)
        return false;
    value = YAJL_GET_STRING(node);
    return true;
}

yajl_val jsonArray(yajl_val parent, const char* key)
{
    const char* path[] = {key, nullptr};
    return parent ? yajl_tree_get(parent, path, yajl_t_array) : nullptr;
}

bool jsonInteger(yajl_val parent, const char* key, long long& value)
{
    const char* path[] = {key, nullptr};
    const yajl_val node = parent ? yajl_tree_get(parent, path, yajl_t_number) : nullptr;
    if (!node)
        return false;
    value = YAJL_GET_INTEGER(node);
    return true;
}

}  // namespace bvAPI
