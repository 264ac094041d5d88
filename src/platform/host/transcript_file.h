#pragma once

namespace platform {

bool open_transcript(const char* path);
void close_transcript();

} // namespace platform
