/*
 * Parses web-API replies with yajl and reads typed values out of the tree. parseJson runs a
 * bracket-depth scan over the raw text first and gives the text to yajl only when it passes. Every
 * accessor goes through lookup, which asks yajl_tree_get for one key with the wanted type. A null
 * parent and a value of another type both yield null, so lookups chain without checks in between.
 */
#include "components/api/bvAPIJson.h"

#include <cmath>

namespace bvAPI {

namespace {

yajl_val lookup(yajl_val parent, const char* key, yajl_type type)
{
    // yajl_tree_get takes a path closed by a null entry; this one has a single key.
    const char* path[] = {key, nullptr};
    return parent ? yajl_tree_get(parent, path, type) : nullptr;
}

// A pre-scan, not a validator: brackets inside strings are skipped by tracking quotes and
// backslash escapes, and an unmatched closer never takes the depth below zero. Example: "[[1]]"
// with maxDepth 1 fails at the second "[", while "[\"[[\"]" reaches depth 1 only.
bool nestsWithin(const std::string& text, unsigned maxDepth)
{
    unsigned depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace

yajl_val parseJson(const std::string& text, std::string& error, unsigned maxDepth)
{
    if (!nestsWithin(text, maxDepth)) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return nullptr;
    }
    // yajl writes its error text here; zero-filling keeps the message terminated even when nothing
    // is written.
    char message[1024] = {0};
    const yajl_val tree = yajl_tree_parse(text.c_str(), message, sizeof message);
    if (!tree)
        error = message;
    return tree;
}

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
    // The range test is negated so NaN, which fails every comparison, is refused too; the bounds
    // are -2^63 inclusive and 2^63 exclusive. Example: -2.9 truncates to -2, while 1e19 is
    // refused.
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
        return false;
    value = static_cast<std::int64_t>(number);
    return true;
}

bool jsonDouble(yajl_val parent, const char* key, double& value)
{
    const yajl_val node = lookup(parent, key, yajl_t_number);
    if (!node || !YAJL_IS_DOUBLE(node))
        return false;
    value = YAJL_GET_DOUBLE(node);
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
    // No YAJL_IS_INTEGER check: whatever yajl stored in the integer field is taken for any number.
    value = YAJL_GET_INTEGER(node);
    return true;
}

}  // namespace bvAPI
