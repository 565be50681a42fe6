// A picture the report keeps without decoding it (it did not fit the reader's picture budget),
// in a text document: one object character that holds the picture's bytes and is drawn as an
// empty frame of the picture's size, so that the pane shows where it stands and a save writes
// it back as it came.
#pragma once
#include <QTextCharFormat>
#include <optional>

#include "platform/rich_text.h"

class QTextCursor;

namespace veltrano {

// Inserts `picture` at the cursor as an empty frame of its size.
void InsertKeptPicture(QTextCursor& cursor, const RichText::KeptPicture& picture);

// The kept picture a character's format holds; nothing when it holds none.
std::optional<RichText::KeptPicture> KeptPictureOf(const QTextCharFormat& format);

}  // namespace veltrano
