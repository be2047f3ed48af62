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

}  // namespace bvAPI
