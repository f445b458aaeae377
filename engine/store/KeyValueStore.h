#pragma once
// The persistent key-value store: string values under string keys, kept in one
// small file that every set writes through at once. A crash at any moment leaves
// either the old or the new file; a damaged file is kept aside and the store
// starts empty, so callers simply fall back to their defaults.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class KeyValueStore {
public:
    // Opens the store file at `path` (created on first write). An empty path keeps everything in memory only.
    explicit KeyValueStore(std::string path);
    // The stored string, or nullopt when the key was never written.
    std::optional<std::string> get(const std::string& key) const;
    // The stored string, or `fallback` when the key was never written.
    std::string getString(const std::string& key, const std::string& fallback) const;
    // Stores the value and writes the file through (durable when this returns, unless writing failed),
    // or, while a Batch of this store lives, when the last one ends.
    void set(const std::string& key, const std::string& value);
    // Sets made while one lives are written through together as the last one
    // ends: each write is a file and two fsyncs, and on a busy disk the first
    // start's many defaults, written one by one, held the first frame up by a
    // tenth of a second and more.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store) : store_(store) { ++store_.batches_; }
        ~Batch() {
            if (--store_.batches_ == 0 && store_.unwritten_) store_.writeThrough();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
    };
    bool contains(const std::string& key) const;
    const std::string& path() const;
    // The desktop default: $XDG_DATA_HOME/scrubbleton/store (else ~/.local/share/scrubbleton/store).
    static std::string defaultPath();

    // The file's text for these values, and its reading back: false (and what is wrong,
    // in a short line fit for the log) when `content` is not a whole, unchanged store file.
    static std::string formatContent(const std::map<std::string, std::string>& values);
    static bool parseContent(std::string_view content, std::map<std::string, std::string>& values,
                             std::string& error);

private:
    void load();
    void removeLeftoverTemporaries() const;
    // Moves a damaged file out of the way under a name that is never reused.
    void keepAside(const std::string& reason);
    void writeThrough();
    // Logs a failed write once per kind until a write succeeds again.
    void reportWriteFailure(const std::string& kind, int error);

    std::string path_;
    std::map<std::string, std::string> values_;
    // True while the file on disk lacks something the memory holds.
    bool unwritten_ = false;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    bool writesDisabled_ = false;
    int batches_ = 0;  // Batches alive
    std::set<std::string> reportedFailures_;
};

// The store the game uses; set by the app at start-up (tests install their own). Never null after setStore;
// before any setStore it is an in-memory store.
KeyValueStore& store();
void setStore(std::unique_ptr<KeyValueStore> store);

} // namespace eng
