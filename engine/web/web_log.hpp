#pragma once

namespace engine {

// Sends the log to the page's console; errors also go to window.oldhouse.errors, for tools.
void LogToPage(const char* name);

}  // namespace engine
