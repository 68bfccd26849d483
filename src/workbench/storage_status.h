#pragma once

namespace workbench {

// What became of a storage operation. The screen ignores it (the
// confirmation label says what the user needs to know); the command-line
// workbench turns it into a message and an exit status.
enum class StorageStatus {
    Done,
    NothingToSave,    // no rows: nothing written
    NameRefused,      // the save name cannot be a file name: nothing written
    TextRefused,      // a row's text cannot be kept by the file: nothing written
    WriteFailed,      // a write failed; nothing of that save was changed
    NotListed,        // saved, but there is no names file to list it in
    NamesUnreadable,  // the names file is there but cannot be read: nothing written
    FolderBusy,       // another process held the folder's lock too long: nothing written
    CounterAtEnd,     // no result number is left: nothing written
    CounterRefused,   // the stored counter is below 1 or cannot be stored: nothing written
    SourceChanged,    // a values file changed while it was read: nothing written
    Asked,            // the name is saved already: nothing written until the
                      // replace question is answered
};

}  // namespace workbench
