// The data file "glimmore.dat" in the working folder and the moves between
// it, the data image and the two working copies (definitions, place buffer).
// No file error is reported: a failed open or short read leaves memory as it
// was. The boolean results only tell whether the file was touched.
#pragma once

#include "data/data_image.h"

namespace data {

constexpr const char DATA_FILE_NAME[] = "glimmore.dat";
constexpr const char BACKUP_FILE_NAME[] = "glimmore.bak";

// Makes the data image equal to the data file, creating the file with its
// defaults first when it does not exist. A short file fills the image as far
// as it goes; a longer one is read up to the image's size.
bool load_data_file();

// The file the program makes in an empty folder at the start of a run
// (nothing read yet), into `out`, but with the edit password's words zero
// where a new file has random ones: the same bytes on every call. The
// program's own records and random generator are left as they were.
void make_fresh_data_image(DataImage& out);

// Writes the data image over the existing data file; writes nothing when the
// file cannot be opened for update (for example it was removed).
bool save_data_file();

// Writes the item pictures of the data image into the data file, every
// other block staying as it is on disk; writes nothing when the file cannot
// be opened for update. What a short file lacks is written as zero.
bool save_pictures_to_data_file();

// Byte copy of the data file to "glimmore.bak".
bool make_backup_copy();

// Block 0 <-> definitions.
void load_definitions();
void store_definitions();

// Place n (0-399) <-> place buffer; false, and nothing copied, when n is out
// of range. Storing sets the record's trailer from the definitions.
bool load_place(int n);
bool store_place(int n);

} // namespace data
