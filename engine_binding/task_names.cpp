/*
 * Maps the engine's status and error codes to names by a linear search through two small tables.
 * The UTF-8 name found is converted to GBK, and an unknown code gives the empty text.
 */
#include "engine_binding/task_names.h"

#include <algorithm>
#include <iterator>

#include "common/text/encoding.h"

namespace engine {
namespace {

struct CodeName {
  std::int32_t code;
  const char* utf8_name;
};

constexpr CodeName task_status_names[] = {
    {0, "无项目"}, {1, "错误"}, {2, "暂停"}, {3, "下载"}, {4, "完成"}, {5, "开始等待"}, {6, "暂停等待"},
};

// The codes are sparse, jumping from 7 to 10, 20, 21, 30 and 40. For that reason lookup searches
// by code instead of indexing the array.
constexpr CodeName task_error_names[] = {
    {0, "未知错误"},        {1, "创建文件失败"},   {2, "写文件失败"},       {3, "读文件失败"},
    {4, "重命名失败"},      {5, "文件片校验失败"}, {6, "文件全文校验失败"}, {7, "删除文件失败失败"},
    {10, "无效的DOWN地址"}, {20, "代理类型未知"},  {21, "代理认证失败"},    {30, "http下载中无ip可用"},
    {40, "任务超时"},       {41, "任务取消"},      {42, "MINITP崩溃"},      {43, "TaskId 非法"},
};

template <std::size_t N>
std::string NameOf(const CodeName (&table)[N], std::int32_t code) {
  auto found =
      std::find_if(std::begin(table), std::end(table), [code](const CodeName& e) { return e.code == code; });
  return found == std::end(table) ? std::string() : Gbk(found->utf8_name);
}

}  // namespace

std::string TaskStatusName(std::int32_t code) {
  return NameOf(task_status_names, code);
}

std::string TaskErrorName(std::int32_t code) {
  return NameOf(task_error_names, code);
}

}  // namespace engine
