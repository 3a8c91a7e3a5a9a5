#pragma once
// Strings: the translated-strings table, installed from an XML text.
//
//     <strings>
//       <group name="Common">
//         <item name="ok">OK</item>
//       </group>
//     </strings>
//
// install() replaces the whole table. Malformed XML, or a group or item
// without a name, leaves the table as it was and logs what and where.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Strings {
public:
    bool install(std::string_view xml);
    // The text of `item` in `group`, or none.
    std::optional<std::string> find(std::string_view group, std::string_view item) const;
    bool empty() const { return table_.empty(); }
    void clear() { table_.clear(); }

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> table_;
};

Strings& strings();

}  // namespace ui
