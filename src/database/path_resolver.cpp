#include "database/path_resolver.h"

#include <dirent.h>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iterator>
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
// proportion to the pages already there.
//
// A folder on a local file system is watched: the system tells of every
// change to it as it is made, by this program or any other, and each lookup
// first takes in what was told since the last, so its listing is never stale.
//
// A folder the system gives no watch for (a user who holds every watcher the
// system allows), or one on a network file system (whose watch never hears
// of another machine's changes), is followed by its times instead: its
// listing stands while the folder's modification and change times are those
// it was read at. The names looked up there in vain are awaited; when the
// folder has changed and an awaited name now exists, the change is taken as
// that name being made, and the name is added without reading the folder
// again. Any other change reads it again. A name the listing holds is checked
// to exist before it is given.
//
// The times cannot tell a change made in the same tick of the file system's
// clock as the last one the listing saw, nor another program's change made
// alongside an awaited name. A listing open to either is unsure: it is read
// again at the first lookup once the folder has been still for a while, and
// meanwhile as soon as it has served lookups in proportion to its names, so
// that reading it costs each lookup about the same however full the folder.
struct FOLDER_LISTING {
    int Watch = -1;
    uint64_t Last_Used = 0;
    NAMES_BY_CASE Names;
    // The rest follows a folder without a watch: the times the listing holds
    // to, whether a change can hide behind them, the lookups served since the
    // folder was read, and the names awaited (and whether one was dropped).
    timespec Modified{};
    timespec Changed{};
    bool Sure = false;
    uint64_t Served = 0;
    std::vector<std::string> Awaited;
    bool Awaited_Dropped = false;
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
bool Watching_Allowed = true;
uint64_t Lookup_Count = 0;
uint64_t Reading_Count = 0;

// How long a folder must have been still before a listing read then cannot
// miss a change stamped in the same tick (two seconds: the coarsest clock a
// file system keeps).
constexpr int64_t SETTLED_NANOSECONDS = 2000000000;
// The names an unsure listing is read for, per lookup it serves.
constexpr size_t NAMES_READ_PER_LOOKUP = 32;
constexpr size_t MOST_AWAITED_NAMES = 16;

// File systems whose watches hear only of this machine's changes.
constexpr uint32_t NETWORK_FILE_SYSTEMS[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x65735546, // FUSE (sshfs and the like)
    0x73757245, // Coda
    0x5346414F, // AFS
    0x6B414653, // kAFS
    0x00C36400, // Ceph
    0x01021997, // 9P
    0x564C,     // NCP
    0x7461636F, // OCFS2
    0x01161970, // GFS2
    0x0BD00BD0, // Lustre
};

int Get_Watcher() {
    if (!Watching_Allowed) return -1;
    if (Watcher == WATCHER_NOT_OPENED) {
        Watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (Watcher < 0) Watcher = -1;
    }
    return Watcher;
}

bool Is_Network_Folder(const std::string& path) {
    struct statfs system;
    if (statfs(path.c_str(), &system) != 0) return true;
    const uint32_t type = static_cast<uint32_t>(system.f_type);
    return std::find(std::begin(NETWORK_FILE_SYSTEMS), std::end(NETWORK_FILE_SYSTEMS), type) !=
           std::end(NETWORK_FILE_SYSTEMS);
}

int64_t Nanoseconds(const timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

int64_t Now_Nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

bool Has_Times_Of(const FOLDER_LISTING& listing, const struct stat& info) {
    return Nanoseconds(listing.Modified) == Nanoseconds(info.st_mtim) &&
           Nanoseconds(listing.Changed) == Nanoseconds(info.st_ctim);
}

bool Has_Been_Still_Since(const struct stat& info, int64_t time) {
    return time - std::max(Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)) >= SETTLED_NANOSECONDS;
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

// The first spelling in byte order of the names equal to `name` ignoring
// case; empty when there is none.
std::string First_Listed_Spelling(const NAMES_BY_CASE& names, const std::string& name) {
    const auto at = names.find(Lower_Case(name));
    return at == names.end() || at->second.empty() ? "" : at->second.front();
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
    ++Reading_Count;
    while (const dirent* entry = readdir(directory))
        Add_Listed_Name(names, entry->d_name);
    closedir(directory);
    return true;
}

// Reads the names of the folder at `path`, which `before` describes as it
// was just before, into `listing`, with the times they hold to. False, the
// listing as it was, when the folder cannot be read.
bool Read_Folder_Listing(const std::string& path, const struct stat& before, FOLDER_LISTING& listing) {
    const int64_t started = Now_Nanoseconds();
    NAMES_BY_CASE names;
    if (!Read_Folder_Names(path, names)) return false;
    listing.Names = std::move(names);
    listing.Modified = before.st_mtim;
    listing.Changed = before.st_ctim;
    // A change while the folder was read may be missing from the names; the
    // times from before it then differ from the folder's at the next lookup,
    // which reads it again.
    struct stat after;
    const bool still = stat(path.c_str(), &after) == 0 && after.st_dev == before.st_dev &&
                       after.st_ino == before.st_ino && Has_Times_Of(listing, after);
    listing.Sure = still && Has_Been_Still_Since(before, started);
    listing.Served = 0;
    listing.Awaited.clear();
    listing.Awaited_Dropped = false;
    return true;
}

// Adds the awaited names that now exist; whether there was one.
bool Take_Made_Names(const std::string& path, FOLDER_LISTING& listing) {
    bool made = false;
    std::vector<std::string>& awaited = listing.Awaited;
    for (size_t each = 0; each < awaited.size();) {
        if (!Path_Exists(path + "/" + awaited[each])) {
            ++each;
            continue;
        }
        Add_Listed_Name(listing.Names, awaited[each]);
        awaited.erase(awaited.begin() + static_cast<ptrdiff_t>(each));
        made = true;
    }
    return made;
}

void Await_Name(FOLDER_LISTING& listing, const std::string& name) {
    if (listing.Watch >= 0) return;
    std::vector<std::string>& awaited = listing.Awaited;
    if (std::find(awaited.begin(), awaited.end(), name) != awaited.end()) return;
    if (awaited.size() >= MOST_AWAITED_NAMES) {
        awaited.erase(awaited.begin());
        listing.Awaited_Dropped = true;
    }
    awaited.push_back(name);
}

// Brings the listing of a folder without a watch to the folder `info`
// describes now. False when the folder cannot be read.
bool Follow_Unwatched_Folder(const std::string& path, const struct stat& info, FOLDER_LISTING& listing) {
    const bool made = Take_Made_Names(path, listing);
    bool read = false;
    if (!Has_Times_Of(listing, info)) {
        // A dropped awaited name may be one made since, which only a
        // reading would add.
        read = !made || listing.Awaited_Dropped;
        listing.Modified = info.st_mtim;
        listing.Changed = info.st_ctim;
        listing.Sure = false;
    }
    if (!listing.Sure && (listing.Served * NAMES_READ_PER_LOOKUP >= listing.Names.size() ||
                          Has_Been_Still_Since(info, Now_Nanoseconds())))
        read = true;
    if (read) return Read_Folder_Listing(path, info, listing);
    ++listing.Served;
    return true;
}

bool Is_Folder_At(const std::string& path, const FOLDER_KEY& key) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && info.st_dev == key.first && info.st_ino == key.second;
}

// The listing of the folder at `path`, which `info` describes: the kept one
// brought up to date, or a new one, watched where the system allows. Null
// when the folder cannot be read.
FOLDER_LISTING* Get_Folder_Names(const std::string& path, const struct stat& info) {
    const FOLDER_KEY key{info.st_dev, info.st_ino};
    ++Lookup_Count;
    const auto kept = Listings.find(key);
    if (kept != Listings.end()) {
        FOLDER_LISTING& listing = kept->second;
        listing.Last_Used = Lookup_Count;
        if (listing.Watch < 0 && !Follow_Unwatched_Folder(path, info, listing)) {
            Listings.erase(kept);
            return nullptr;
        }
        return &listing;
    }
    if (Listings.size() >= MOST_KEPT_FOLDERS)
        Forget_Listing(std::min_element(Listings.begin(), Listings.end(), [](const auto& a, const auto& b) {
            return a.second.Last_Used < b.second.Last_Used;
        }));
    // The watch starts before the listing, so that no change falls between
    // the two; a change told that the listing already holds changes nothing.
    FOLDER_LISTING listing;
    listing.Last_Used = Lookup_Count;
    if (Get_Watcher() >= 0 && !Is_Network_Folder(path))
        listing.Watch = inotify_add_watch(Watcher, path.c_str(), WATCHED_CHANGES);
    const bool read = Read_Folder_Listing(path, info, listing);
    if (listing.Watch >= 0 && !(read && Is_Folder_At(path, key))) {
        inotify_rm_watch(Watcher, listing.Watch);
        listing.Watch = -1;
    }
    if (!read) return nullptr;
    return &Listings.emplace(key, std::move(listing)).first->second;
}

// The entry of `folder` whose name equals `component` ignoring case; when
// several do, the first in byte order, so the choice never depends on the
// order the file system lists them. Empty when there is none; the name is
// then awaited in the folder when `awaited`, as one that may be made there.
std::string Find_Entry_Ignoring_Case(const std::string& folder, const std::string& component, bool awaited) {
    const std::string path = folder.empty() ? "." : folder;
    Take_Folder_Changes();
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "";
    FOLDER_LISTING* listing = Get_Folder_Names(path, info);
    if (listing == nullptr) return "";
    std::string match = First_Listed_Spelling(listing->Names, component);
    // A name gone from a folder without a watch, though its times did not
    // tell (a removal in the same tick as the change before it).
    if (listing->Watch < 0 && !match.empty() && !Path_Exists(path + "/" + match)) {
        if (!Read_Folder_Listing(path, info, *listing)) return "";
        match = First_Listed_Spelling(listing->Names, component);
    }
    if (match.empty() && awaited) Await_Name(*listing, component);
    return match;
}

// The entry of `folder` that a component of the game's text names: its UTF-8
// spelling, or failing that the same bytes as given (a name written before
// names were converted), each as spelled or ignoring case. Empty when there
// is none: the UTF-8 spelling is then the one that may be made.
std::string Find_Component(const std::string& folder, const std::string& component,
                           const std::string& spelled) {
    const std::string prefix = folder.empty() ? "" : (folder == "/" ? "/" : folder + "/");
    if (Path_Exists(prefix + spelled)) return spelled;
    const bool legacy = spelled != component;
    if (legacy && Path_Exists(prefix + component)) return component;
    std::string match = Find_Entry_Ignoring_Case(folder, spelled, true);
    if (match.empty() && legacy) match = Find_Entry_Ignoring_Case(folder, component, false);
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

void Set_Folder_Watching_Allowed(bool allowed) {
    Take_Folder_Changes();
    Forget_All_Listings();
    Watching_Allowed = allowed;
}

uint64_t Get_Folder_Reading_Count() {
    return Reading_Count;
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
