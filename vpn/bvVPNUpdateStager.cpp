#include "vpn/bvVPNUpdateStager.h"

#include <errno.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "components/core/thread/bvCORLogSession.h"
#include "components/filesystem/bvFSDescriptor.h"
#include "components/update_package/bvPKGPackageVerifier.h"
#include "vpn/bvVPNMemberPackageReader.h"
#include "vpn/bvVPNMemberProcess.h"
#include "vpn/bvVPNStagingRequestFolder.h"
#include "vpn/bvVPNUpdateInstaller.h"

namespace bvVPN {

namespace fs = boost::filesystem;

namespace {

struct Descriptor
{
    int fd = -1;
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

}  // namespace

struct UpdateStager::WorkerState
{
    std::mutex mutex;
    std::condition_variable ended;
    bool closed = false;
    int running = 0;  // requests whose `done` has not returned
    std::set<uid_t> members;  // members whose request's child has not ended
    std::mutex handingOver;  // held while a staged package replaces the last and is handed on
    Descriptor closing{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};  // readable once finishing
};

namespace {

// What a request must be before anything is opened for it.
bool checkRequest(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder, const fs::path& publicKeyFile,
                  std::string& reason)
{
    if (!caller.known()) {
        reason = "the user who asked is not known";
        return false;
    }
    if (!packageFolder.is_absolute()) {
        reason = "the package must be given by an absolute path";
        return false;
    }
    if (publicKeyFile.empty()) {
        reason = "no update key is configured";
        return false;
    }
    return true;
}

// A small file of the package (its manifest or signature), read whole.
bool readSmall(MemberPackageReader& reader, const std::string& name, std::uint64_t maxBytes, std::string& bytes,
               std::string& reason)
{
    MemberPackageReader::FileFacts facts;
    if (!reader.describe(name, facts, reason)) return false;
    if (facts.size > maxBytes) {
        reason = "the package file " + name + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    bytes.clear();
    return reader.read(name, facts.size, facts.owner, [&](const char* data, std::size_t count, std::string&) {
        bytes.append(data, count);
        return true;
    }, reason);
}

// What the request's package is, read as the member.
struct Judged
{
    std::string manifestBytes;
    std::string signatureText;
    bvPKG::PackageVerifier::Verified verified;
    std::uint64_t listedBytes = 0;
    std::vector<bool> executable;  // of each listed file, in the manifest's order
};

// Judges the member's package before anything of it is copied: its signed
// manifest, its version, whether an installer runs, and every listed file's
// presence, owner, kind and size. False with the reason and the refusal's kind.
bool judge(MemberPackageReader& reader, const bvIPC::PeerCredentials& caller, const fs::path& stagingFolder,
           const fs::path& publicKeyFile, const std::string& runningVersion, Judged& judged, UpdateRefusal& refusal,
           std::string& reason)
{
    refusal = UpdateRefusal::CouldNotStart;
    if (!readSmall(reader, bvPKG::kManifestName, bvPKG::PackageManifest::kMaxBytes, judged.manifestBytes, reason) ||
        !readSmall(reader, bvPKG::kSignatureName, bvPKG::SignatureFile::kMaxBytes, judged.signatureText, reason))
        return false;
    const std::unique_ptr<bvPKG::PublicKey> key = bvPKG::PublicKey::fromPemFile(publicKeyFile.string(), reason);
    if (!key) return false;
    bvPKG::PackageVerifier verifier(*key);
    verifier.setRequiredFiles({UpdateInstaller::kInstallerName});
    if (!verifier.verifyBytes(judged.manifestBytes, judged.signatureText, judged.verified, reason)) {
        refusal = UpdateRefusal::NotSigned;
        return false;
    }
    // Its package and parameters stay as they are until it has ended; and
    // while it runs, its own version is not one "tried in this boot".
    if (UpdateInstaller::installerRuns(stagingFolder)) {
        reason = "the installer of an earlier update still runs";
        refusal = UpdateRefusal::AnotherUpdateInstalling;
        return false;
    }
    const UpdateInstaller installer(publicKeyFile, stagingFolder, runningVersion);
    if (!installer.admitsVersion(judged.verified.version, reason, refusal)) return false;
    for (const bvPKG::PackageManifest::File& file : judged.verified.manifest.files()) {
        MemberPackageReader::FileFacts facts;
        if (!reader.describe(file.name, facts, reason)) return false;
        // Only what the member owns is staged for them.
        if (facts.owner != caller.uid) {
            reason = "the package file " + file.name + " is not the user's own";
            return false;
        }
        if (file.size > UpdateStager::kMaxFileBytes) {
            reason = "the package file " + file.name + " is larger than " +
                     std::to_string(UpdateStager::kMaxFileBytes) + " bytes";
            return false;
        }
        if (facts.size != file.size) {
            reason = "the package file " + file.name + " is not the size the manifest lists";
            return false;
        }
        judged.listedBytes += file.size;
        judged.executable.push_back(facts.executable);
    }
    return true;
}

bool writeAll(int fd, const char* data, std::size_t count)
{
    for (std::size_t done = 0; done < count;) {
        const ssize_t n = ::write(fd, data + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the judged package into the request's own folder: the manifest and
// signature as they were read, every listed file as the member's child sends it.
bool copyJudged(MemberPackageReader& reader, const Judged& judged, uid_t member, StagingRequestFolder& folder,
                std::string& reason)
{
    const std::pair<const char*, const std::string*> kept[] = {{bvPKG::kManifestName, &judged.manifestBytes},
                                                               {bvPKG::kSignatureName, &judged.signatureText}};
    for (const auto& file : kept) {
        const bvFS::Descriptor out = folder.create(file.first, 0600, reason);
        if (!out.valid()) return false;
        if (!writeAll(out.get(), file.second->data(), file.second->size()) || ::fsync(out.get()) != 0) {
            reason = std::string("cannot stage the package file ") + file.first;
            return false;
        }
    }
    reader.allowFor(judged.listedBytes);
    const std::vector<bvPKG::PackageManifest::File>& files = judged.verified.manifest.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const bvPKG::PackageManifest::File& file = files[i];
        const bvFS::Descriptor out = folder.create(file.name, judged.executable[i] ? 0700 : 0600, reason);
        if (!out.valid()) return false;
        // Still the member's own, as judged: the child checks it on what it reads.
        const bool read = reader.read(file.name, file.size, member, [&](const char* data, std::size_t count,
                                                                        std::string& why) {
            if (writeAll(out.get(), data, count)) return true;
            why = "cannot stage the package file " + file.name;
            return false;
        }, reason);
        if (!read) return false;
        if (::fsync(out.get()) != 0) {
            reason = "cannot stage the package file " + file.name;
            return false;
        }
    }
    return true;
}

}  // namespace

UpdateStager::UpdateStager(const fs::path& stagingFolder, const fs::path& publicKeyFile,
                           const std::string& runningVersion)
    : m_settings{stagingFolder, publicKeyFile, runningVersion}, m_state(std::make_shared<WorkerState>())
{
}

UpdateStager::~UpdateStager()
{
    // A request whose report is stuck where nothing reaches it cannot be
    // joined: it is left to end on its own, touching nothing of this object.
    if (finish(std::chrono::duration_cast<std::chrono::milliseconds>(kEndWait))) return;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    for (Worker& worker : m_workers) worker.thread.detach();
}

void UpdateStager::close()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->closed) return;
    m_state->closed = true;
    const std::uint64_t one = 1;
    (void)!::write(m_state->closing.fd, &one, sizeof one);
}

bool UpdateStager::finish(std::chrono::milliseconds limit)
{
    close();
    std::list<Worker> workers;
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        if (!m_state->ended.wait_for(lock, limit, [this] { return m_state->running == 0; })) return false;
        workers.swap(m_workers);
    }
    for (Worker& worker : workers) worker.thread.join();
    return true;
}

bool UpdateStager::stage(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder, Staged& staged,
                         std::string& reason)
{
    return runRequest(*m_state, m_settings, caller, packageFolder, HandOff(), staged, reason);
}

bool UpdateStager::runRequest(WorkerState& state, const Settings& settings, const bvIPC::PeerCredentials& caller,
                              const fs::path& packageFolder, const HandOff& handOff, Staged& staged,
                              std::string& reason)
{
    staged = Staged();
    if (!checkRequest(caller, packageFolder, settings.publicKeyFile, reason)) return false;
    StagingRequestFolder folder;
    bool copied = false;
    {
        MemberPackageReader reader(caller, state.closing.fd);
        Judged judged;
        copied = reader.open(packageFolder, reason) &&
                 judge(reader, caller, settings.stagingFolder, settings.publicKeyFile, settings.runningVersion,
                       judged, staged.refusal, reason) &&
                 folder.make(settings.stagingFolder, reason) && copyJudged(reader, judged, caller.uid, folder, reason);
        // The child ends here, or is given up and stays charged to the member.
    }
    if (!copied) return false;
    // Only the hand-over is one at a time: it is short, and nothing in it
    // waits on anything a member supplies.
    std::lock_guard<std::mutex> handingOver(state.handingOver);
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.closed) {
            reason = "the helper is ending";
            return false;
        }
    }
    if (UpdateInstaller::installerRuns(settings.stagingFolder)) {
        reason = "the installer of an earlier update still runs";
        staged.refusal = UpdateRefusal::AnotherUpdateInstalling;
        return false;
    }
    if (!folder.handOver(reason)) return false;
    staged.package = StagingRequestFolder::packageOf(settings.stagingFolder);
    if (handOff) handOff(staged);
    return true;
}

UpdateStager::Acceptance UpdateStager::stageAsync(const bvIPC::PeerCredentials& caller, const fs::path& packageFolder,
                                                  Done done, HandOff handOff)
{
    std::list<Worker> ended;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->closed) return Acceptance::Finishing;
        // One request per member at a time, whether its child is still waited
        // for or was given up on in a file system that never answered.
        if (caller.known() && (m_state->members.count(caller.uid) != 0 || MemberProcess::abandonedOf(caller.uid)))
            return Acceptance::EarlierRequestHeld;
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            const auto next = std::next(it);
            if (*it->ended) ended.splice(ended.end(), m_workers, it);
            it = next;
        }
        const auto finished = std::make_shared<bool>(false);
        // Staging is work for the client who asked: what it logs is charged to
        // them. The thread holds copies of all it uses, so that it may outlive
        // the stager.
        boost::thread thread([state = m_state, settings = m_settings, caller, packageFolder, done = std::move(done),
                              handOff = std::move(handOff), session = bvCOR::LogSession::current(), finished] {
            {
                const bvCOR::LogSession charged(session);
                Staged staged;
                std::string reason;
                const bool ok = runRequest(*state, settings, caller, packageFolder, handOff, staged, reason);
                {
                    // Free before the answer: a request sent on hearing it is taken.
                    std::lock_guard<std::mutex> lock(state->mutex);
                    state->members.erase(caller.uid);
                }
                done(ok, staged, reason);
            }
            std::lock_guard<std::mutex> lock(state->mutex);
            *finished = true;
            --state->running;
            state->ended.notify_all();
        });
        // The thread takes the mutex only after these are set: it finds them
        // as they are meant.
        if (caller.known()) m_state->members.insert(caller.uid);
        ++m_state->running;
        m_workers.push_back(Worker{finished, std::move(thread)});
    }
    for (Worker& worker : ended) worker.thread.join();  // they have reported
    return Acceptance::Accepted;
}

}  // namespace bvVPN
