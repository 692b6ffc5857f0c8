#include "engine/scene/assets.hpp"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/off_frame.hpp"
#include "engine/scene/content_arrival.hpp"
#include "engine/scene/media_decode.hpp"
#include "engine/scene/reflect.hpp"

#ifndef OLDHOUSE_CONTENT_DIR
// Applies when the build defines no folder; being relative, it resolves against the working
// directory.
#define OLDHOUSE_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values other than EOF, so bytes above 0x7F go through
    // unsigned char first. Door.PNG gives .png.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& full) {
    // Opened at the end, so that tellg gives the size and the buffer is allocated once. An empty
    // file yields an empty vector, not nullopt.
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) return std::nullopt;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(out.data()), size)) return std::nullopt;
    return out;
}

// Decodes sequences to code points and checks those as well as the byte pattern. C3 A9 gives 3,
// then (3 << 6) | 0x29 = 0xE9, which passes; C0 80 gives 0, below the two-byte minimum of 0x80,
// and fails.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // text stops here, before the loop reads past it.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Assembled byte by byte, so the result does not depend on the host's byte order or on alignment:
// 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Reads the chunks of a RIFF/WAVE file up to its data chunk, without reading the samples.
bool readWavInfo(const std::filesystem::path& full, AudioClip& clip, std::string& why) {
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        why = "cannot open file";
        return false;
    }
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::uint32_t byteRate = 0;
    while (true) {
        unsigned char chunk[8];
        // A chunk starts with a four-byte identifier and a four-byte size. Running out of chunks
        // ends the loop, and the reason given depends on whether the format was seen.
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) {
            why = haveFormat ? "no data chunk" : "no fmt chunk";
            return false;
        }
        const std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                why = "fmt chunk too short";
                return false;
            }
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) {
                why = "truncated fmt chunk";
                return false;
            }
            clip.channels = le16(fmt + 2);
            // A rate too large for int turns negative here and is refused by the check below.
            clip.frequency = static_cast<int>(le32(fmt + 4));
            byteRate = le32(fmt + 8);
            if (clip.channels == 0 || clip.frequency <= 0 || byteRate == 0) {
                why = "bad format (no channels, rate or byte rate)";
                return false;
            }
            haveFormat = true;
            // Skips what is left of a longer fmt chunk, plus the pad byte after an odd size: 18
            // skips 2 bytes, 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                why = "data chunk before fmt chunk";
                return false;
            }
            std::error_code ec;
            // The samples are not read, so a file cut short shows up by comparing the declared
            // size with the real one.
            const auto fileSize = std::filesystem::file_size(full, ec);
            const auto at = static_cast<std::uintmax_t>(in.tellg());
            if (ec || at + size > fileSize) {
                why = "truncated: the data chunk runs past the end of the file";
                return false;
            }
            // Bytes over bytes per second: 88200 bytes at 176400 per second last 0.5 s. byteRate
            // cannot be zero here, since the fmt branch refuses that.
            clip.length = static_cast<float>(static_cast<double>(size) / byteRate);
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
        if (!in) {
            why = "truncated file";
            return false;
        }
    }
}

std::uint32_t be32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// The last page of an Ogg stream is whole and marks the end of the stream; a file cut short
// anywhere fails one of the two.
bool checkOggEnd(const std::filesystem::path& full, std::string& why) {
    // An Ogg page is at most 65,307 bytes: the last one lies within the file's tail.
    constexpr std::uintmax_t kTail = 65307;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(full, ec);
    std::ifstream in(full, std::ios::binary);
    // A file of 100,000 bytes is read from offset 34,693 on; one shorter than the tail is read
    // whole.
    const std::uintmax_t start = size > kTail ? size - kTail : 0;
    std::vector<std::uint8_t> b(static_cast<std::size_t>(size - start));
    if (ec || !in.seekg(static_cast<std::streamoff>(start)) ||
        !in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()))) {
        why = "cannot read file";
        return false;
    }
    // Searches backwards from the last offset where a 27-byte page header still fits, so the match
    // nearest the end wins. With fewer than 27 bytes the loop does not run.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 + 1 : 0; at-- > 0;) {
        if (std::memcmp(b.data() + at, "OggS", 4) != 0) continue;
        const std::size_t segments = b[at + 26];
        // Header, segment table and segment lengths add up to the end of the page: two segments of
        // 255 and 10 bytes give 27 + 2 + 265 = 294. The table is summed once it is known to fit in
        // the buffer.
        std::size_t end = at + 27 + segments;
        if (end <= b.size())
            for (std::size_t i = 0; i < segments; ++i) end += b[at + 27 + i];
        if (end > b.size()) {
            why = "truncated: the last page is cut short";
            return false;
        }
        // Flag 0x04 marks the last page of a stream.
        if ((b[at + 5] & 0x04) == 0) {
            why = "truncated: the stream has no end";
            return false;
        }
        return true;
    }
    why = "no Ogg page";
    return false;
}

// A TrueType or OpenType file (or collection) whose every table lies inside the file.
bool checkFontTables(const std::filesystem::path& full, std::string& why) {
    const auto bytes = readBytes(full);
    if (!bytes) {
        why = "cannot read file";
        return false;
    }
    const std::vector<std::uint8_t>& b = *bytes;
    // Offsets and lengths come from fields of at most 32 bits, so their 64-bit sum cannot wrap
    // round and pass by mistake.
    const auto fits = [&b](std::uint64_t at, std::uint64_t n) { return at + n <= b.size(); };
    std::uint64_t dir = 0;
    // A collection has its own header, with the offset of its first font at byte 12; that font
    // alone is checked.
    if (fits(0, 16) && std::memcmp(b.data(), "ttcf", 4) == 0) dir = be32(b.data() + 12);
    static const unsigned char kTrueType[4] = {0, 1, 0, 0};
    const unsigned char* head = fits(dir, 4) ? b.data() + dir : nullptr;
    if (head == nullptr ||
        (std::memcmp(head, kTrueType, 4) != 0 && std::memcmp(head, "OTTO", 4) != 0 &&
         std::memcmp(head, "true", 4) != 0)) {
        why = "not a TrueType or OpenType font";
        return false;
    }
    if (!fits(dir, 12)) {
        why = "truncated: no table directory";
        return false;
    }
    const std::uint32_t tables = (static_cast<std::uint32_t>(head[4]) << 8) | head[5];
    // The directory is a 12-byte header and 16 bytes per table: 10 tables need 172 bytes from dir
    // on.
    if (tables == 0 || !fits(dir + 12, 16ull * tables)) {
        why = "truncated: the table directory runs past the end of the file";
        return false;
    }
    bool cmap = false, headTable = false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const unsigned char* record = b.data() + dir + 12 + 16 * i;
        // A record holds tag, checksum, offset and length. The offset counts from the start of the
        // file, even inside a collection, so dir is not added.
        if (!fits(be32(record + 8), be32(record + 12))) {
            why = "truncated: table '" + std::string(reinterpret_cast<const char*>(record), 4) +
                  "' runs past the end of the file";
            return false;
        }
        cmap = cmap || std::memcmp(record, "cmap", 4) == 0;
        headTable = headTable || std::memcmp(record, "head", 4) == 0;
    }
    if (!cmap || !headTable) {
        why = "no character map or font header";
        return false;
    }
    return true;
}

}  // namespace

// Decodes on first use, and may block on a running prefetch. A failed decode is logged and leaves
// the buffer empty.
std::span<const std::uint8_t> Sprite::pixels() const {
    if (!decoded()) {
        std::string why;
        if (!decode(&why)) spdlog::error("{}: cannot decode picture: {}", path, why);
    }
    return pixels_.span();
}

// Collects a running prefetch first, so that the same picture is not decoded twice. Success is
// judged by error_, which take leaves empty for a good picture.
bool Sprite::decode(std::string* why) const {
    finishPrefetch();
    if (!decoded()) take(decodeBytes(*encoded_));
    if (why != nullptr) *why = error_;
    return error_.empty();
}

// Also runs on the worker thread, so it touches no member and returns its result by value. Pixels
// from a failed decode are dropped.
Sprite::Decoded Sprite::decodeBytes(std::span<const std::uint8_t> bytes) {
    Decoded d;
    if (!decodeImage(bytes, d.width, d.height, d.pixels, d.error)) d.pixels = PixelBuffer();
    return d;
}

// Moves a result into the sprite on the caller's thread. The size must match the width and height
// that setEncoded took from the header: a 64x64 header with a 64x32 picture is an error, and its
// pixels are dropped.
void Sprite::take(Decoded d) const {
    error_ = std::move(d.error);
    pixels_ = std::move(d.pixels);
    if (error_.empty() && (d.width != width || d.height != height)) {
        error_ = "the picture is " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                 ", its header said " + std::to_string(width) + "x" + std::to_string(height);
        pixels_ = PixelBuffer();
    }
    // A picture that does not decode is not tried again.
    if (!error_.empty()) encoded_.reset();
}

// get blocks until the worker is done and leaves the future invalid, so a result is taken once.
void Sprite::finishPrefetch() const {
    if (prefetching_.valid()) take(prefetching_.get());
}

void Sprite::prefetch() const {
    if (inTexture_ || decoded() || prefetching_.valid()) return;
    // Decoding here instead would cost the frame the neighbours' pictures too.
    if (!kThreadsAvailable) return;
    try {
        prefetching_ =
            std::async(std::launch::async, [bytes = encoded_] { return decodeBytes(*bytes); });
    } catch (const std::system_error& e) {
        // No thread to be had: the picture is decoded when first drawn, as without this.
        spdlog::warn("{}: cannot decode ahead: {}", path, e.what());
    }
}

// The flag keeps prefetch from decoding a picture that is already in a texture.
void Sprite::movedToTexture() const {
    releasePixels();
    inTexture_ = true;
}

// A running prefetch is collected first, or its pixels would come back later. Pixels are dropped
// if there are encoded bytes to rebuild them from; those given through setPixels stay.
void Sprite::releasePixels() const {
    finishPrefetch();
    if (encoded_ != nullptr && !encoded_->empty()) pixels_ = PixelBuffer();
}

// A running prefetch belongs to the previous picture, so it is waited for and thrown away, not
// taken. With encoded_ cleared these pixels cannot be rebuilt, which is why releasePixels keeps
// them.
void Sprite::setPixels(int w, int h, PixelBuffer rgba) {
    if (prefetching_.valid()) prefetching_.wait();
    prefetching_ = {};
    width = w;
    height = h;
    pixels_ = std::move(rgba);
    encoded_.reset();
    error_.clear();
}

bool Sprite::setEncoded(std::vector<std::uint8_t> bytes, std::string& why) {
    int w = 0, h = 0;
    // The header is read before a member changes, so a refused picture leaves the sprite as it
    // was.
    if (!readImageSize(bytes, w, h, why)) return false;
    if (prefetching_.valid()) prefetching_.wait();
    prefetching_ = {};
    width = w;
    height = h;
    pixels_ = PixelBuffer();
    encoded_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    error_.clear();
    return true;
}

bool Sprite::arrived() {
    if (waitingFor_.empty()) return true;
    std::error_code ec;
    if (!ContentArrived(waitingFor_) || !std::filesystem::is_regular_file(waitingFor_, ec))
        return false;
    const std::filesystem::path file = std::move(waitingFor_);
    waitingFor_.clear();
    auto bytes = readBytes(file);
    std::string why = "cannot read file";
    // One that does not read stays 0x0, drawn as nothing, as a picture that does not decode.
    if (!bytes || !setEncoded(std::move(*bytes), why))
        spdlog::error("{}: cannot decode picture: {}", path, why);
    return true;
}

// A sound file's length and format: .wav or .ogg.
bool readClipInfo(const std::filesystem::path& full, const std::string& ext, AudioClip& clip,
                  std::string& why) {
    if (ext == ".wav") return readWavInfo(full, clip, why);
    if (ext == ".ogg")
        return readOggInfo(full, clip.length, clip.channels, clip.frequency, why) &&
               checkOggEnd(full, why);
    why = "an audio clip is a .wav or .ogg file";
    return false;
}

bool AudioClip::arrived() {
    if (!waiting_) return true;
    std::error_code ec;
    if (!ContentArrived(file) || !std::filesystem::is_regular_file(file, ec)) return false;
    waiting_ = false;
    std::string why;
    if (!readClipInfo(file, lowerExtension(path), *this, why)) {
        length = 0.0f;
        spdlog::error("{}: bad audio clip: {}", path, why);
    }
    return true;
}

// Reads the file afresh on each call. A file that cannot be read gives the same empty vector as an
// empty one.
std::vector<std::uint8_t> AudioClip::bytes() const {
    auto b = readBytes(file);
    return b ? std::move(*b) : std::vector<std::uint8_t>{};
}

std::filesystem::path contentDir() {
    if (const char* env = std::getenv("OLDHOUSE_CONTENT_DIR"); env != nullptr && *env != '\0')
        return env;
    // Installed, and in the build tree (which links share/oldhouse to the sources' content),
    // the content is share/oldhouse beside the executable's folder: any working folder will do.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = exe.parent_path().parent_path() / "share" / "oldhouse";
        if (std::filesystem::is_directory(beside / "scenes", ec)) return beside;
    }
    return OLDHOUSE_CONTENT_DIR;
}

Assets::Assets(const TypeRegistry& registry, std::filesystem::path root)
    : registry_(registry), root_(std::move(root)) {}

Assets::~Assets() {
    clear();
}

// Reduces a path to the key used in entries_: a//b/./c.png becomes a/b/c.png. An empty result
// means the path was refused, with the reason in why if that is given. Parent steps are refused
// even where they would stay inside, as in a/../b.
std::string Assets::normalize(std::string_view path, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why != nullptr) *why = reason;
        return std::string();
    };
    if (path.empty()) return fail("empty path");
    if (path.front() == '/')
        return fail("absolute paths are not allowed; paths are relative to the content folder");
    if (path.find('\\') != std::string_view::npos) return fail("use '/' between folders");
    if (path.find('\0') != std::string_view::npos) return fail("NUL in path");
    std::string out;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t end = path.find('/', i);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(i, end - i);
        if (part == "..") return fail("paths may not leave the content folder");
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        i = end + 1;
    }
    if (out.empty()) return fail("empty path");
    return out;
}

void Assets::store(const std::string& path, std::type_index type, const TypeInfo* info,
                   std::shared_ptr<void> object, Trackable* trackable) {
    // Whatever is held under the path goes first, so that its old object does not linger in
    // paths_.
    unload(path);
    Entry& e = entries_[path];
    e.type = type;
    e.info = info;
    e.object = std::move(object);
    e.trackable = trackable;
    if (trackable != nullptr) paths_[trackable] = path;
}

bool Assets::isLoaded(std::string_view path) const {
    const auto it = entries_.find(normalize(path));
    return it != entries_.end() && !it->second.failed;
}

void Assets::unload(std::string_view path) {
    const auto it = entries_.find(normalize(path));
    if (it == entries_.end()) return;
    // Moved out first: destroying a data asset may drop others it holds.
    std::shared_ptr<void> object = std::move(it->second.object);
    paths_.erase(it->second.trackable);
    entries_.erase(it);
}

// Both maps are empty before the objects are destroyed, so a destructor that comes back here finds
// nothing half removed.
void Assets::clear() {
    auto entries = std::move(entries_);
    entries_.clear();
    paths_.clear();
    entries.clear();
}

std::size_t Assets::size() const {
    std::size_t n = 0;
    for (const auto& [p, e] : entries_) n += e.failed ? 0 : 1;
    return n;
}

std::string Assets::pathOf(const Trackable* asset) const {
    const auto it = paths_.find(asset);
    return it == paths_.end() ? std::string() : it->second;
}

std::string Assets::kindName(std::type_index type) const {
    if (type == typeid(Sprite)) return "a sprite";
    if (type == typeid(AudioClip)) return "an audio clip";
    if (type == typeid(TextAsset)) return "a text asset";
    if (type == typeid(Font)) return "a font";
    return "a " + registry_.nameOf(type);
}

// Gives the object as the wanted type, or null if it does not fit. Where a base is wanted, the
// returned pointer shares ownership of the whole object while pointing at that base.
std::shared_ptr<void> Assets::view(const Entry& e, std::type_index want) const {
    if (e.object == nullptr) return {};
    if (e.type == want) return e.object;
    if (want == typeid(Trackable) && e.trackable != nullptr)
        return std::shared_ptr<void>(e.object, e.trackable);
    if (e.info != nullptr)
        if (void* p = e.info->upcast(e.object.get(), want))
            return std::shared_ptr<void>(e.object, p);
    return {};
}

std::shared_ptr<void> Assets::loadAsset(std::type_index want, const std::string& rawPath,
                                        ReadContext& ctx, const JsonPointer& at) {
    std::string why;
    const std::string path = normalize(rawPath, &why);
    if (path.empty()) {
        ctx.error(at, "bad asset path '" + rawPath + "': " + why);
        return {};
    }
    // Asked for directly: the asset's own problems say it all.
    const bool direct = ctx.file == path && at.empty();
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        // Not missing, only not here yet: asked for again once it has come, it loads. A sound
        // can wait for its file, silent, and a picture, empty.
        if (!ContentArrived(root_ / path)) {
            const std::string ext = lowerExtension(path);
            if (want == typeid(Sprite) && (ext == ".png" || ext == ".jpg" || ext == ".jpeg")) {
                auto sprite = std::make_shared<Sprite>();
                sprite->path = path;
                sprite->waitingFor_ = root_ / path;
                Sprite* raw = sprite.get();
                store(path, typeid(Sprite), nullptr, std::move(sprite), raw);
                return view(entries_.find(path)->second, want);
            }
            if (want != typeid(AudioClip) || (ext != ".wav" && ext != ".ogg")) {
                ctx.error(at, "'" + path + "' has not downloaded yet");
                return {};
            }
            auto clip = std::make_shared<AudioClip>();
            clip->path = path;
            clip->file = root_ / path;
            clip->waiting_ = true;
            AudioClip* raw = clip.get();
            store(path, typeid(AudioClip), nullptr, std::move(clip), raw);
            return view(entries_.find(path)->second, want);
        }
        std::error_code ec;
        if (!direct && !std::filesystem::is_regular_file(root_ / path, ec)) {
            // Said where it is referred to: the missing file's own name tells no one where
            // to look.
            Entry& e = entries_[path];
            e = Entry{};
            e.failed = true;
            e.missing = true;
            ctx.error(at, "file not found: '" + path + "'");
            return {};
        }
        Problems own;
        if (!loadFile(path, want, own)) {
            Entry& e = entries_[path];
            e = Entry{};
            e.failed = true;
        }
        ctx.problems.append(own);
        it = entries_.find(path);
        if (it->second.failed) {
            if (!direct) ctx.error(at, "asset '" + path + "' did not load");
            return {};
        }
    } else if (it->second.failed) {
        ctx.error(at, it->second.missing ? "file not found: '" + path + "'"
                                         : "asset '" + path + "' did not load");
        return {};
    }
    std::shared_ptr<void> p = view(it->second, want);
    if (!p) {
        ctx.error(at, "'" + path + "' is " + kindName(it->second.type) + ", but " + kindName(want) +
                          " is needed here");
    }
    return p;
}

// Loads a data asset whose type the file itself names, so a new path goes straight to
// loadDataFile, with void as a filler type. Bad paths and known entries go through loadAsset,
// which reports their errors.
Handle<Trackable> Assets::loadData(std::string_view path, Problems& problems) {
    ReadContext ctx(registry_, problems, std::string(path), nullptr, this);
    const std::string norm = normalize(path);
    if (!norm.empty() && entries_.find(norm) == entries_.end()) {
        Problems own;
        if (!loadDataFile(norm, typeid(void), own)) {
            Entry& e = entries_[norm];
            e = Entry{};
            e.failed = true;
        }
        problems.append(own);
        const auto it = entries_.find(norm);
        if (it->second.failed) return {};
        return Handle<Trackable>(it->second.trackable);
    }
    const std::shared_ptr<void> p =
        loadAsset(typeid(Trackable), std::string(path), ctx, JsonPointer{});
    return Handle<Trackable>(static_cast<Trackable*>(p.get()));
}

bool Assets::loadFile(const std::string& path, std::type_index want, Problems& problems) {
    const std::filesystem::path full = root_ / path;
    const std::string ext = lowerExtension(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) {
        problems.add(path, "", "file not found");
        return false;
    }
    if (want == typeid(Sprite)) {
        if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") {
            problems.add(path, "", "a sprite is a .png or .jpg file");
            return false;
        }
        auto bytes = readBytes(full);
        if (!bytes) {
            problems.add(path, "", "cannot read file");
            return false;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->path = path;
        std::string error;
        if (!sprite->setEncoded(std::move(*bytes), error)) {
            problems.add(path, "", "cannot decode picture: " + error);
            return false;
        }
        Sprite* raw = sprite.get();
        store(path, typeid(Sprite), nullptr, std::move(sprite), raw);
        return true;
    }
    if (want == typeid(AudioClip)) {
        auto clip = std::make_shared<AudioClip>();
        clip->path = path;
        clip->file = full;
        std::string error;
        if (!readClipInfo(full, ext, *clip, error)) {
            problems.add(path, "", "bad audio clip: " + error);
            return false;
        }
        AudioClip* raw = clip.get();
        store(path, typeid(AudioClip), nullptr, std::move(clip), raw);
        return true;
    }
    if (want == typeid(Font)) {
        if (ext != ".ttf" && ext != ".otf") {
            problems.add(path, "", "a font is a .ttf or .otf file");
            return false;
        }
        std::string error;
        if (!checkFontTables(full, error)) {
            problems.add(path, "", "bad font: " + error);
            return false;
        }
        auto font = std::make_shared<Font>();
        font->path = path;
        font->file = full;
        Font* raw = font.get();
        store(path, typeid(Font), nullptr, std::move(font), raw);
        return true;
    }
    if (want == typeid(TextAsset)) {
        auto text = readTextFile(full, path, problems);
        if (!text) return false;
        if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
        if (!validUtf8(*text)) {
            problems.add(path, "", "text is not valid UTF-8");
            return false;
        }
        auto asset = std::make_shared<TextAsset>();
        asset->path = path;
        asset->text = std::move(*text);
        TextAsset* raw = asset.get();
        store(path, typeid(TextAsset), nullptr, std::move(asset), raw);
        return true;
    }
    const TypeInfo* info = registry_.find(want);
    if (info == nullptr || info->role != TypeRole::Asset) {
        problems.add(path, "", registry_.nameOf(want) + " is not an asset type");
        return false;
    }
    return loadDataFile(path, want, problems);
}

bool Assets::loadDataFile(const std::string& path, std::type_index, Problems& problems) {
    if (lowerExtension(path) != ".json") {
        problems.add(path, "", "a data asset is a .json file");
        return false;
    }
    const auto j = readJsonFile(root_ / path, path, problems);
    if (!j) return false;
    if (!j->is_object()) {
        problems.add(path, "",
                     "expected an object {\"type\": ..., fields...}, got " + jsonKind(*j));
        return false;
    }
    const auto typeIt = j->find("type");
    if (typeIt == j->end() || !typeIt->is_string()) {
        problems.add(path, "", "a data asset names its type: {\"type\": \"HintData\", ...}");
        return false;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* info = registry_.find(typeName);
    if (info == nullptr || info->role != TypeRole::Asset || !info->create || !info->asTrackable) {
        std::vector<std::string> names;
        for (const auto& t : registry_.types())
            if (t->role == TypeRole::Asset) names.push_back(t->name);
        problems.add(path, "/type",
                     "unknown data asset type " + detail::quoteName(typeName) +
                         detail::suggestName(typeName, names));
        return false;
    }
    std::shared_ptr<void> object = info->create();
    Trackable* trackable = info->asTrackable(object.get());
    // Stored before its fields are read, so that assets referring back to it find it.
    store(path, info->type, info, object, trackable);

    const std::size_t before = problems.size();
    ReadContext ctx(registry_, problems, path, nullptr, this);
    ctx.root = &*j;
    static constexpr std::string_view reserved[] = {"type"};
    readFields(*info, object.get(), *j, JsonPointer{}, ctx, reserved);
    if (problems.size() != before) {
        unload(path);
        return false;
    }
    return true;
}

void Assets::logProblems(const Problems& problems) {
    for (const auto& p : problems.list()) spdlog::error("{}", p.format());
}

}  // namespace engine
