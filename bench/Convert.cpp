// tessaro-bench convert SRC DST "FORMAT NAME" [--sample-rate SHOW] [--channels SHOW]
//     [--bitrate SHOW] [--trim A B] [--fade-in S] [--fade-out S] [--channel -1|0|1]
//     [--cancel-at F]
// One MusicConverter export of SRC to DST with the format table's defaults unless overridden
// (SHOW is an option's "Show" title). DST is named by the user, so a complete file replaces it.
// Exit status: 0 written, 3 cancelled by --cancel-at, 2 unknown format, title or usage,
// 1 a source without usable audio, an output that is the source, or one that cannot be written.
#include "BenchCommand.h"

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/MusicConverter.h"
#include "CVFFMovie.h"
#include "CVMediaSource.h"
#include "CVOutputFile.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage =
    "SRC DST \"FORMAT NAME\" [--sample-rate SHOW] [--channels SHOW] [--bitrate SHOW] "
    "[--trim A B] [--fade-in S] [--fade-out S] [--channel -1|0|1] [--cancel-at F]";

struct Options {
    std::string source, target, format;
    QString titles[3]; // sample rate, channels, bit rate; empty: the table's default
    std::optional<double> trimStart, trimEnd;
    double fadeIn = 0.0, fadeOut = 0.0;
    int channel = -1;
    std::optional<double> cancelAt;
};

const char* const kParameterKeys[] = {"SampleRate", "Channel", "BitRate"};
const char* const kParameterOptions[] = {"--sample-rate", "--channels", "--bitrate"};

bool number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

int usage(const std::string& problem) {
    std::fprintf(stderr, "convert: %s\nusage: tessaro-bench convert %s\n", problem.c_str(), kUsage);
    return 2;
}

// 0 when parsed, otherwise the exit status.
int parse(const std::vector<std::string>& args, Options& o) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](double& out) { return i + 1 < args.size() && number(args[++i], out); };
        double a = 0, b = 0;
        int parameter = -1;
        for (int k = 0; k < 3; ++k)
            if (arg == kParameterOptions[k]) parameter = k;
        if (parameter >= 0) {
            if (i + 1 >= args.size()) return usage(arg + " needs a title");
            o.titles[parameter] = QString::fromStdString(args[++i]);
        } else if (arg == "--trim") {
            if (!value(a) || !value(b)) return usage("--trim needs two times in seconds");
            o.trimStart = a;
            o.trimEnd = b;
        } else if (arg == "--fade-in" || arg == "--fade-out") {
            if (!value(a) || a < 0) return usage(arg + " needs a length in seconds");
            (arg == "--fade-in" ? o.fadeIn : o.fadeOut) = a;
        } else if (arg == "--channel") {
            if (!value(a) || (a != -1 && a != 0 && a != 1))
                return usage("--channel takes -1, 0 or 1");
            o.channel = static_cast<int>(a);
        } else if (arg == "--cancel-at") {
            if (!value(a)) return usage("--cancel-at needs a progress between 0 and 1");
            o.cancelAt = a;
        } else if (arg.rfind("--", 0) == 0) {
            return usage("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3) return usage("SRC, DST and FORMAT NAME are needed");
    o.source = positional[0];
    o.target = positional[1];
    o.format = positional[2];
    return 0;
}

int unknownChoice(const char* what, const QString& given, const QStringList& choices) {
    std::fprintf(stderr, "convert: unknown %s \"%s\"; the choices are:\n", what, qPrintable(given));
    for (const QString& choice : choices)
        std::fprintf(stderr, "  %s\n", qPrintable(choice));
    return 2;
}

// The output record for the options, or the exit status for a name the table does not have.
int movieFormatFor(const Options& o, const FormatInfo& table, CVFFMovieFileOutputFormat& out) {
    const QString format = QString::fromStdString(o.format);
    if (!table.hasFormat(format)) return unknownChoice("format", format, table.formatNames());
    QString titles[3];
    for (int k = 0; k < 3; ++k) {
        const FormatInfo::Choices choices = table.getResultsDicFor(kParameterKeys[k], format);
        titles[k] = o.titles[k].isEmpty() ? choices.defaultSelect : o.titles[k];
        if (!o.titles[k].isEmpty() && !choices.array.contains(o.titles[k]))
            return unknownChoice(kParameterOptions[k] + 2, o.titles[k], choices.array);
    }
    out = table.movieFormatFor(format, titles[0], titles[1], titles[2]);
    return 0;
}

// A media that cancels the export, on the export's own thread, once its progress reaches F:
// a cancel from outside could come before the export clears its flag at the start.
class CancellingMedia : public CVMedia {
public:
    CancellingMedia(std::shared_ptr<CVMedia> media, MusicConverter& converter, double at)
        : media_(std::move(media)), converter_(converter), at_(at) {}
    CVTime duration() const override { return media_->duration(); }
    CVAudioFormat nativeFormat() const override { return media_->nativeFormat(); }
    void configOutputFormat(const CVAudioFormat& f) override { media_->configOutputFormat(f); }
    CVAudioFormat outputFormat() const override { return media_->outputFormat(); }
    bool seek(CVTime time) override { return media_->seek(time); }
    int64_t position() const override { return media_->position(); }
    int read(float* interleaved, int frames) override {
        if (!cancelled && converter_.totalTime() > 0 && converter_.progress() >= at_) {
            converter_.cancel();
            cancelled = true;
        }
        return media_->read(interleaved, frames);
    }
    std::atomic<bool> cancelled{false};

private:
    std::shared_ptr<CVMedia> media_;
    MusicConverter& converter_;
    double at_;
};

int run(const std::vector<std::string>& args) {
    Options o;
    if (const int status = parse(args, o)) return status;
    CVFFMovieFileOutputFormat format{};
    if (const int status = movieFormatFor(o, FormatInfo::fromResource(), format)) return status;
    if (CVOutputFile::isSameFile(o.source, o.target)) {
        std::fprintf(stderr, "convert: the output %s is the source file itself\n",
                     o.target.c_str());
        return 1;
    }

    MusicConverter converter;
    converter.setMovieFormat(format);
    CVMediaList medias = CVMediaSource::mediaWithPath(o.source)->createMedias();
    std::shared_ptr<CancellingMedia> canceller;
    if (o.cancelAt && !medias.empty()) {
        canceller = std::make_shared<CancellingMedia>(medias.front(), converter, *o.cancelAt);
        medias.front() = canceller;
    }
    auto movie = std::make_shared<CVFFMovie>();
    if (!movie->openMedias(medias)) {
        std::fprintf(stderr, "convert: %s has no audio stream that can be decoded\n",
                     o.source.c_str());
        return 1;
    }

    MusicConverterItem item;
    item.movie = movie;
    item.start = o.trimStart.value_or(0.0);
    const double end = o.trimEnd.value_or(cv_ff_time_to_double(movie->duration()));
    item.duration = std::max(0.0, end - item.start);
    item.fadeIn = o.fadeIn;
    item.fadeOut = o.fadeOut;
    item.channel = o.channel;

    const auto started = std::chrono::steady_clock::now();
    converter.exportPathItems(QString::fromStdString(o.target), {item});
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (canceller && canceller->cancelled) {
        std::printf("cancelled\n");
        return 3;
    }
    if (converter.exportedPath().isEmpty()) {
        std::fprintf(stderr, "convert: %s was not written: %s\n", o.target.c_str(),
                     qPrintable(converter.errorString()));
        return 1;
    }
    std::printf("converted %.3f s of audio in %.3f s\n", converter.totalTime(), took);
    return 0;
}

const bool registered = registerBenchCommand({"convert", kUsage, run});

} // namespace
