// The text of the command log file: JSON of our own, with a format name and version, the build version
// and the log, oldest command first:
//
//     {"format":"MergeGame.CommandLog","formatVersion":1,"buildVersion":"0.1.0","CommandsExecuted":[
//         {"kind":"CurrencyTransaction","IsCompleted":false,"IsCancelable":true,
//          "_callbacks":[{"listenerId":"ShopLogic.OnTransactionComplete","callbackType":0}],
//          "data":{...the kind's own fields in the plain record form...}},
//         {"sameAs":0}]}
//
// A kind is one of CommandRegistry's ids and a listener one of ListenerRegistry's; nothing in the file names
// a class or a method. A command that is in the log twice is written once and then as "sameAs" the index of
// its first entry, so it comes back as one command. Whether a command can be canceled is its kind's, so
// "IsCancelable" is written for readers of the file but not read back.
#pragma once

#include "core/commands/CommandsSaveData.h"

#include <string>
#include <string_view>

namespace Commands {

class CommandLogFile {
public:
    static constexpr std::string_view FormatName = "MergeGame.CommandLog";
    static constexpr int FormatVersion = 1;

    // Commands of an unregistered class are left out, with an error.
    static std::string Write(const CommandsSaveData& data);
    // Fills out from a whole file. False, with the reason in error, when the text is not a complete command log
    // of this format version; out is then untouched. An entry of an unknown kind is skipped with a warning
    // and the rest is read.
    static bool Read(std::string_view text, CommandsSaveData& out, std::string& error);
};

} // namespace Commands
