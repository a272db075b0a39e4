#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

// File helpers shared by the export tests.

// The whole content of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Every file of a folder, hidden ones too, by name.
inline std::map<QString, QByteArray> FolderContents(const QString& folder) {
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = ReadAll(dir.filePath(name));
    return files;
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Caps the size of files this process may write while it lives, for a disk
// that fills up part way through a write. The write then fails instead of
// the process being killed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    sighandler_t oldHandler_;
};

// Starts reading a named pipe after two seconds and drains it until
// destroyed, so that a write that wrongly waits for a reader ends, and its
// test fails, rather than hanging.
class PipeDrainer {
public:
    explicit PipeDrainer(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { Run(); }) {}
    ~PipeDrainer() {
        done_ = true;
        thread_.join();
    }
    PipeDrainer(const PipeDrainer&) = delete;
    PipeDrainer& operator=(const PipeDrainer&) = delete;

private:
    void Run() {
        const auto start = std::chrono::steady_clock::now();
        int fd = -1;
        char buffer[4096];
        while (!done_) {
            if (fd < 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(2))
                fd = open(path_.constData(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0)
                while (read(fd, buffer, sizeof buffer) > 0) {
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (fd >= 0) close(fd);
    }

    QByteArray path_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// Opens a named pipe for writing and closes it again, so that a read that
// wrongly opens the pipe meets its end, and its test fails, rather than
// hanging. Destroyed, it lets itself through if nobody opened the pipe.
class PipeCloser {
public:
    explicit PipeCloser(const QString& path)
        : path_(QFile::encodeName(path)), thread_([this] {
              const int fd = open(path_.constData(), O_WRONLY);
              if (fd >= 0) close(fd);
          }) {}
    ~PipeCloser() {
        const int fd = open(path_.constData(), O_RDONLY | O_NONBLOCK);
        thread_.join();
        if (fd >= 0) close(fd);
    }
    PipeCloser(const PipeCloser&) = delete;
    PipeCloser& operator=(const PipeCloser&) = delete;

private:
    QByteArray path_;
    std::thread thread_;
};

// The messages Qt prints while this lives, instead of printing them.
class QtMessages {
public:
    QtMessages() : previous_(qInstallMessageHandler(Collect)) { collected_ = &messages_; }
    ~QtMessages() {
        qInstallMessageHandler(previous_);
        collected_ = nullptr;
    }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    const QStringList& messages() const { return messages_; }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (collected_) collected_->append(text);
    }

    inline static QStringList* collected_ = nullptr;
    QStringList messages_;
    QtMessageHandler previous_;
};
