#include "database/path_resolver.h"

#include <dirent.h>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text_encoding.h"

namespace {
bool Path_Exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string Lower_Case(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The names of one folder by their lower-case spelling; the names of each
// spelling in byte order.
using NAMES_BY_CASE = std::unordered_map<std::string, std::vector<std::string>>;

// The listings of the folders looked up lately, kept from one lookup to the
// next: a season writes hundreds of new pages into a folder that may hold
// tens of thousands, and listing it again for each page would cost time in
// proportion to the pages already there. The system tells of every change
// to a kept folder as it is made, by this program or any other (a watch on
// the folder), and each lookup first takes in what was told since the last,
// so a listing is never stale. A folder that cannot be watched is listed at
// every lookup.
struct FOLDER_LISTING {
    int Watch = -1;
    uint64_t Last_Used = 0;
    NAMES_BY_CASE Names;
};
// A folder is known by its file system and its number there, however a path
// spells it.
using FOLDER_KEY = std::pair<dev_t, ino_t>;
using LISTINGS = std::map<FOLDER_KEY, FOLDER_LISTING>;
LISTINGS Listings;
constexpr size_t MOST_KEPT_FOLDERS = 16;
constexpr uint32_t WATCHED_CHANGES = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
// The watcher's descriptor: not opened yet, or -1 when the system gives none.
constexpr int WATCHER_NOT_OPENED = -2;
int Watcher = WATCHER_NOT_OPENED;
uint64_t Lookup_Count = 0;

int Get_Watcher() {
    if (Watcher == WATCHER_NOT_OPENED) {
        Watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (Watcher < 0) Watcher = -1;
    }
    return Watcher;
}

void Add_Listed_Name(NAMES_BY_CASE& names, const std::string& name) {
    std::vector<std::string>& spellings = names[Lower_Case(name)];
    const auto at = std::lower_bound(spellings.begin(), spellings.end(), name);
    if (at == spellings.end() || *at != name) spellings.insert(at, name);
}

void Remove_Listed_Name(NAMES_BY_CASE& names, const std::string& name) {
    const auto found = names.find(Lower_Case(name));
    if (found == names.end()) return;
    std::vector<std::string>& spellings = found->second;
    spellings.erase(std::remove(spellings.begin(), spellings.end(), name), spellings.end());
    if (spellings.empty()) names.erase(found);
}

void Forget_Listing(LISTINGS::iterator listing) {
    if (listing->second.Watch >= 0) inotify_rm_watch(Watcher, listing->second.Watch);
    Listings.erase(listing);
}

void Forget_All_Listings() {
    while (!Listings.empty())
        Forget_Listing(Listings.begin());
}

void Apply_Folder_Change(int watch, uint32_t change, const std::string& name) {
    // Changes were lost: no listing can be trusted.
    if ((change & IN_Q_OVERFLOW) != 0) {
        Forget_All_Listings();
        return;
    }
    const auto listing = std::find_if(Listings.begin(), Listings.end(),
                                      [&](const auto& each) { return each.second.Watch == watch; });
    if (listing == Listings.end()) return;
    // The folder itself is gone, and its watch with it.
    if ((change & IN_IGNORED) != 0) {
        Listings.erase(listing);
        return;
    }
    if (name.empty()) return;
    if ((change & (IN_CREATE | IN_MOVED_TO)) != 0) Add_Listed_Name(listing->second.Names, name);
    if ((change & (IN_DELETE | IN_MOVED_FROM)) != 0) Remove_Listed_Name(listing->second.Names, name);
}

// Takes in every change told since the last lookup.
void Take_Folder_Changes() {
    if (Watcher < 0) return;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t length = read(Watcher, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) {
            // Anything but "nothing more to read" leaves the changes unknown.
            if (length < 0 && errno != EAGAIN && errno != EWOULDBLOCK) Forget_All_Listings();
            return;
        }
        size_t at = 0;
        while (at + sizeof(inotify_event) <= static_cast<size_t>(length)) {
            inotify_event change;
            memcpy(&change, buffer + at, sizeof change);
            const size_t end = at + sizeof change + change.len;
            if (end > static_cast<size_t>(length)) break;
            // The name follows the record, padded with NULs.
            const char* name = buffer + at + sizeof change;
            Apply_Folder_Change(change.wd, change.mask, std::string(name, strnlen(name, change.len)));
            at = end;
        }
    }
}

bool Read_Folder_Names(const std::string& path, NAMES_BY_CASE& names) {
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr) return false;
    while (const dirent* entry = readdir(directory))
        Add_Listed_Name(names, entry->d_name);
    closedir(directory);
    return true;
}

// The names of the folder at `path`, which `info` describes: its kept
// listing, or a new one, kept when the folder can be watched. Null when the
// folder cannot be read.
const NAMES_BY_CASE* Get_Folder_Names(const std::string& path, const struct stat& info) {
    const FOLDER_KEY key{info.st_dev, info.st_ino};
    ++Lookup_Count;
    const auto kept = Listings.find(key);
    if (kept != Listings.end()) {
        kept->second.Last_Used = Lookup_Count;
        return &kept->second.Names;
    }
    if (Listings.size() >= MOST_KEPT_FOLDERS)
        Forget_Listing(std::min_element(Listings.begin(), Listings.end(), [](const auto& a, const auto& b) {
            return a.second.Last_Used < b.second.Last_Used;
        }));
    // The watch starts before the listing, so that no change falls between
    // the two; a change told that the listing already holds changes nothing.
    FOLDER_LISTING listing;
    listing.Last_Used = Lookup_Count;
    if (Get_Watcher() >= 0) listing.Watch = inotify_add_watch(Watcher, path.c_str(), WATCHED_CHANGES);
    struct stat after;
    const bool read = Read_Folder_Names(path, listing.Names);
    const bool same =
        stat(path.c_str(), &after) == 0 && after.st_dev == key.first && after.st_ino == key.second;
    if (listing.Watch >= 0 && !(read && same)) {
        inotify_rm_watch(Watcher, listing.Watch);
        listing.Watch = -1;
    }
    if (!read) return nullptr;
    if (listing.Watch < 0) {
        static NAMES_BY_CASE unkept;
        unkept = std::move(listing.Names);
        return &unkept;
    }
    return &Listings.emplace(key, std::move(listing)).first->second.Names;
}

// The entry of `folder` whose name equals `component` ignoring case; when
// several do, the first in byte order, so the choice never depends on the
// order the file system lists them. Empty when there is none.
std::string Find_Entry_Ignoring_Case(const std::string& folder, const std::string& component) {
    const std::string path = folder.empty() ? "." : folder;
    Take_Folder_Changes();
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "";
    const NAMES_BY_CASE* names = Get_Folder_Names(path, info);
    if (names == nullptr) return "";
    const auto at = names->find(Lower_Case(component));
    return at == names->end() || at->second.empty() ? "" : at->second.front();
}

// The entry of `folder` that a component of the game's text names: its UTF-8
// spelling, or failing that the same bytes as given (a name written before
// names were converted), each as spelled or ignoring case. Empty when there
// is none.
std::string Find_Component(const std::string& folder, const std::string& component,
                           const std::string& spelled) {
    const std::string prefix = folder.empty() ? "" : (folder == "/" ? "/" : folder + "/");
    if (Path_Exists(prefix + spelled)) return spelled;
    const bool legacy = spelled != component;
    if (legacy && Path_Exists(prefix + component)) return component;
    std::string match = Find_Entry_Ignoring_Case(folder, spelled);
    if (match.empty() && legacy) match = Find_Entry_Ignoring_Case(folder, component);
    return match;
}

std::vector<std::string> Split_Components(const std::string& path) {
    std::vector<std::string> components;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}
} // namespace

std::string Resolve_File_Path(const char* name) {
    if (name == nullptr || name[0] == '\0') return "";
    std::string given = name;
    for (char& c : given)
        if (c == '\\') c = '/';
    bool absolute = given[0] == '/';
    bool trailing_separator = given.back() == '/';

    // The game's text names files in Windows-1252; on disk they are spelled
    // in UTF-8. Each existing component is taken as spelled when it exists
    // exactly (one stat, the usual case) and is looked up in its folder
    // otherwise. From the first missing component on, the rest keeps the
    // given spelling.
    std::string resolved = absolute ? "/" : "";
    bool missing = false;
    bool first = true;
    for (const std::string& component : Split_Components(given)) {
        std::string folder = resolved;
        if (!first && folder != "/") resolved += '/';
        first = false;
        const std::string spelled = File_Name_From_Text(component);
        if (missing || component == "." || component == "..") {
            resolved += spelled;
            continue;
        }
        std::string match = Find_Component(folder, component, spelled);
        if (match.empty()) {
            missing = true;
            resolved += spelled;
        } else {
            resolved += match;
        }
    }
    if (trailing_separator && !resolved.empty() && resolved.back() != '/') resolved += '/';
    return resolved;
}

FILE* Open_Resolved_File(const char* name, const char* mode) {
    if (name == nullptr || mode == nullptr) return nullptr;
    const std::string path = Resolve_File_Path(name);
    return fopen(path.c_str(), mode);
}

int Is_Plain_File_Name(const char* name) {
    if (name == nullptr || name[0] == '\0') return 0;
    return !Has_Path_Separator(name) && strstr(name, "..") == nullptr ? 1 : 0;
}

bool Has_Path_Separator(const char* name) {
    return strpbrk(name, "/\\") != nullptr;
}

bool Has_Control_Character(const char* name) {
    for (const char* c = name; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F) return true;
    return false;
}

bool Is_Folder_File_Name(const char* name) {
    return name != nullptr && name[0] != '\0' && !Has_Path_Separator(name) && !Has_Control_Character(name);
}

bool Is_Safe_Picture_Name(const char* name) {
    return Is_Plain_File_Name(name) != 0 && strchr(name, ':') == nullptr;
}
