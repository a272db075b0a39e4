#include "modules/Module.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace modules {

Opened Open(const Module& module) {
    static std::mutex mutex;
    static std::map<std::string, Opened> opened;
    const std::lock_guard lock(mutex);
    if (const auto it = opened.find(module.file); it != opened.end() && it->second.functions) return it->second;
    Opened result;
    // Called from here, inside the program, dlopen searches the program's
    // run path, which names the modules' folder. Never closed: its tables
    // are used to the end.
    void* handle = dlopen(module.file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        result.error = why ? why : std::string(module.file) + ": could not be opened";
        return result;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, module.entry));
    if (entry == nullptr) {
        result.error = std::string(module.file) + ": it has no " + module.entry + "; it belongs to another build";
        return result;
    }
    result.functions = entry(module.tableSize);
    if (result.functions == nullptr) {
        result.error = std::string(module.file) + ": it belongs to another build of the program";
        return result;
    }
    opened[module.file] = result;
    return result;
}

}  // namespace modules
