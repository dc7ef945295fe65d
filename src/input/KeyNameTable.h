#pragma once

#include <map>
#include <optional>
#include <string>

// Display names of the keys and pad buttons the key configuration screen can
// assign. A key without a name cannot be given to any button.
class KeyNameTable {
public:
    KeyNameTable();

    std::optional<std::string> KeyName(int code) const;
    std::optional<std::string> PadName(int mask) const;

private:
    std::map<int, std::string> keyNames_;
    std::map<int, std::string> padNames_;
};
