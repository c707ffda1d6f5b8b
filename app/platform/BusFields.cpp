// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/BusFields.h"

#include <atspi/atspi.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

namespace letrano::app {

namespace {

// A call to another application gives up after this long: a stopped one costs this.
constexpr int CallTimeoutMs = 1000;
// Joining the bus waits this long for it on the window's thread: libdbus waits without
// end for a bus that takes the connection and never answers, so the joining goes on in
// a thread of its own, and the fields come once it is done.
constexpr auto JoinWait = std::chrono::milliseconds(500);
// A walk of one application goes no deeper and looks at no more objects than this, so
// that a huge tree (a spreadsheet, a long list) does not stall the window.
constexpr int MaxDepth = 24;
constexpr int MaxObjectsPerApplication = 1500;
// Ancestors climbed from a field to its window.
constexpr int MaxAncestors = 64;
// What is heard of the windows of the fields handed out; heard, the applications send them.
constexpr const char* WindowEvents[] = {"object:property-change:accessible-name",
                                        "object:state-changed:defunct"};

struct Unref {
    void operator()(gpointer object) const {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using Ref = std::unique_ptr<T, Unref>;

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GString = std::unique_ptr<gchar, GFree>;

// The error an atspi call gave, freed at the end of the scope.
struct CallError {
    GError* error = nullptr;
    ~CallError() {
        if (error)
            g_error_free(error);
    }
    GError** out() { return &error; }
    explicit operator bool() const { return error != nullptr; }
};

// Whether an application answers on the bus. libatspi turns a call that times out into
// an empty answer without an error, so each send and each walk first pings the
// application itself, which a stopped one lets expire.
enum class Answer { Alive, Silent, Gone };

Answer ping(AtspiAccessible* accessible) {
    const AtspiApplication* app = accessible->parent.app;
    if (!app || !app->bus || !app->bus_name)
        return Answer::Gone;
    DBusMessage* message = dbus_message_new_method_call(app->bus_name, "/",
                                                        "org.freedesktop.DBus.Peer", "Ping");
    if (!message)
        return Answer::Gone;
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(app->bus, message, CallTimeoutMs, &error);
    dbus_message_unref(message);
    if (reply) {
        dbus_message_unref(reply);
        return Answer::Alive;
    }
    const bool silent = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
                        dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT);
    dbus_error_free(&error);
    return silent ? Answer::Silent : Answer::Gone;
}

std::string text(gchar* owned) {
    GString held(owned);
    return held ? std::string(held.get()) : std::string();
}

bool isTextRole(AtspiRole role) {
    switch (role) {
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PARAGRAPH:
    case ATSPI_ROLE_TERMINAL:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_DOCUMENT_TEXT:
    case ATSPI_ROLE_EDITBAR:
        return true;
    default:
        return false;
    }
}

std::size_t characterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

// The length insert_text is given: GTK counts bytes of UTF-8, as the bus's interface
// says, while Qt counts UTF-16 units and reads past the text when given bytes.
gint insertLength(const std::string& toolkit, const std::string& utf8) {
    if (toolkit != "Qt")
        return static_cast<gint>(utf8.size());
    gint units = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    return units;
}

std::string idOf(AtspiAccessible* accessible) {
    const AtspiObject& object = accessible->parent;
    return "bus:" + std::string(object.app && object.app->bus_name ? object.app->bus_name : "") +
           ":" + std::string(object.path ? object.path : "");
}

std::string busNameOf(AtspiAccessible* accessible) {
    const AtspiObject& object = accessible->parent;
    return object.app && object.app->bus_name ? object.app->bus_name : "";
}

} // namespace

struct BusFields::State : std::enable_shared_from_this<BusFields::State> {
    // The bus is joined in two steps on threads of their own, as libdbus waits without end
    // for a bus that takes the connection and never answers, and the registry is told of
    // each listener with no timeout of ours. libatspi is not safe across threads, so it is
    // only ever touched by one thread at a time: the first thread opens the connection,
    // before anything dispatches it; the window's thread then attaches it to a main
    // context that nobody iterates, so that no event is dispatched while the second thread
    // registers the listeners; once that is done, the window's thread gives the connection
    // back to its own loop, and the events that came meanwhile are delivered there.
    struct Joined {
        bool connected = false;
        AtspiEventListener* focus = nullptr;
        AtspiEventListener* windows = nullptr;
    };
    std::shared_future<bool> opened;
    std::shared_future<Joined> registered;
    // Where the connection waits meanwhile; kept for good if the fields go first, as
    // libatspi goes on naming it.
    GMainContext* aside = nullptr;
    // The registering thread hands its listeners over under this lock, or, the fields
    // gone, forgets them itself.
    std::mutex handover;
    std::promise<Joined> handed;
    bool abandoned = false;
    // Set on the window's thread once the listeners are its own: until then an event is
    // not acted on, whichever thread libatspi delivers it on.
    std::atomic<bool> joined = false;
    bool connected = false;
    AtspiEventListener* listener = nullptr;
    AtspiEventListener* windowListener = nullptr;
    // The fields handed out, by id, each holding its bus object and its process, and what
    // the bus's events told of it since: its window's title, and that it has gone.
    struct Held {
        Ref<AtspiAccessible> object;
        unsigned process = 0;
        std::string frame; // the id of its window
        std::string window;
        bool gone = false;
    };
    std::map<std::string, Held> known;
    std::optional<BusField> lastFocused;
    // Process ids by bus name: ours are left out of everything.
    std::map<std::string, unsigned> processOfBusName;

    void start();
    void registerListeners();
    bool ready();
    void adopt(Joined done);
    static void forget(const Joined& done);
    unsigned processOf(AtspiAccessible* accessible);
    std::optional<BusField> describe(AtspiAccessible* field, AtspiRole role);
    std::string place(AtspiAccessible* field, BusField& found);
    void remember(AtspiAccessible* accessible, const BusField& field, std::string frame);
    void walk(AtspiAccessible* frame, const std::string& application, unsigned process,
              std::vector<BusField>& found, std::size_t limit, int& objects);
};

namespace {

void focusChanged(AtspiEvent* event, void* data) {
    if (!event || event->detail1 != 1 || !event->source)
        return;
    auto* state = static_cast<BusFields::State*>(data);
    if (!state->joined)
        return;
    if (state->processOf(event->source) == static_cast<unsigned>(getpid()))
        return;
    CallError error;
    const AtspiRole role = atspi_accessible_get_role(event->source, error.out());
    if (error)
        return;
    if (auto field = state->describe(event->source, role)) {
        std::string frame = state->place(event->source, *field);
        state->remember(event->source, *field, std::move(frame));
        state->lastFocused = std::move(field);
    }
}

// A window of a field handed out took a new title, or a field or its window has gone:
// the events say so, and nothing is asked of the application.
void windowChanged(AtspiEvent* event, void* data) {
    if (!event || !event->source || !event->type)
        return;
    auto* state = static_cast<BusFields::State*>(data);
    if (!state->joined)
        return;
    const std::string source = idOf(event->source);
    if (std::string_view(event->type).find(":defunct") != std::string_view::npos) {
        if (event->detail1 != 1)
            return;
        for (auto& [id, held] : state->known)
            if (id == source || held.frame == source)
                held.gone = true;
        return;
    }
    if (!G_VALUE_HOLDS_STRING(&event->any_data))
        return;
    const char* name = g_value_get_string(&event->any_data);
    for (auto& [id, held] : state->known)
        if (held.frame == source)
            held.window = name ? name : "";
}

} // namespace

void BusFields::State::start() {
    // Set before joining, so that the calls atspi_init makes are bounded too.
    atspi_set_timeout(CallTimeoutMs, -1);
    const auto deadline = std::chrono::steady_clock::now() + JoinWait;
    std::packaged_task<bool()> open([] { return atspi_get_a11y_bus() != nullptr; });
    opened = open.get_future().share();
    std::thread(std::move(open)).detach();
    opened.wait_until(deadline);
    ready();
    if (registered.valid())
        registered.wait_until(deadline);
    ready();
}

// On the window's thread, once the connection is open: atspi_init, which then has nothing
// to wait for, attaches it to the default main context, which Qt iterates on this thread,
// and it is moved aside before the loop runs again.
void BusFields::State::registerListeners() {
    const int init = atspi_init();
    if (init != 0 && init != 1)
        return;
    aside = g_main_context_new();
    atspi_set_main_context(aside);
    registered = handed.get_future().share();
    // The thread keeps the state, which its listeners are given, for as long as it runs.
    std::thread([this, keep = shared_from_this()] {
        Joined done;
        done.windows = atspi_event_listener_new(windowChanged, this, nullptr);
        for (const char* event : WindowEvents)
            atspi_event_listener_register(done.windows, event, nullptr);
        done.focus = atspi_event_listener_new(focusChanged, this, nullptr);
        CallError error;
        done.connected =
            atspi_event_listener_register(done.focus, "object:state-changed:focused", error.out());
        std::lock_guard<std::mutex> hold(handover);
        if (abandoned)
            forget(done);
        else
            handed.set_value(done);
    }).detach();
}

// Once joined, the focus is followed: true from then on.
bool BusFields::State::ready() {
    if (connected)
        return true;
    if (opened.valid()) {
        if (opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        const bool open = opened.get();
        opened = {};
        if (open)
            registerListeners();
    }
    if (!registered.valid() ||
        registered.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    adopt(registered.get());
    return connected;
}

// The listeners, registered, become the window's thread's, and so does the connection:
// the events that came meanwhile are dispatched on its loop from now on.
void BusFields::State::adopt(Joined done) {
    registered = {};
    listener = done.focus;
    windowListener = done.windows;
    connected = done.connected;
    joined = true;
    atspi_set_main_context(g_main_context_default());
    g_main_context_unref(aside);
    aside = nullptr;
}

void BusFields::State::forget(const Joined& done) {
    if (done.focus) {
        atspi_event_listener_deregister(done.focus, "object:state-changed:focused", nullptr);
        g_object_unref(done.focus);
    }
    if (done.windows) {
        for (const char* event : WindowEvents)
            atspi_event_listener_deregister(done.windows, event, nullptr);
        g_object_unref(done.windows);
    }
}

unsigned BusFields::State::processOf(AtspiAccessible* accessible) {
    const std::string name = busNameOf(accessible);
    auto it = processOfBusName.find(name);
    if (it != processOfBusName.end())
        return it->second;
    CallError error;
    const unsigned process = atspi_accessible_get_process_id(accessible, error.out());
    if (error)
        return 0;
    processOfBusName.emplace(name, process);
    return process;
}

// What an object is, when it is an editable text field of the role found: its name,
// whether it is a password field and how its text can be changed.
std::optional<BusField> BusFields::State::describe(AtspiAccessible* field, AtspiRole role) {
    if (!isTextRole(role))
        return std::nullopt;
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(field));
    if (!states || !atspi_state_set_contains(states.get(), ATSPI_STATE_EDITABLE) ||
        atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT))
        return std::nullopt;
    CallError error;
    BusField found;
    found.destination.id = idOf(field);
    found.destination.field = text(atspi_accessible_get_name(field, error.out()));
    if (error)
        return std::nullopt;
    found.destination.password = role == ATSPI_ROLE_PASSWORD_TEXT;
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(field));
    found.destination.way = editable ? send::Way::Bus : send::Way::Keys;
    return found;
}

// A focused field's window and application: the ancestor just under the application,
// whose id is returned.
std::string BusFields::State::place(AtspiAccessible* field, BusField& found) {
    std::string frame;
    Ref<AtspiAccessible> node(static_cast<AtspiAccessible*>(g_object_ref(field)));
    for (int step = 0; step < MaxAncestors; ++step) {
        CallError error;
        Ref<AtspiAccessible> parent(atspi_accessible_get_parent(node.get(), error.out()));
        if (error || !parent)
            break;
        if (atspi_accessible_get_role(parent.get(), nullptr) == ATSPI_ROLE_APPLICATION) {
            found.destination.window = text(atspi_accessible_get_name(node.get(), nullptr));
            found.destination.application = text(atspi_accessible_get_name(parent.get(), nullptr));
            frame = idOf(node.get());
            break;
        }
        node = std::move(parent);
    }
    found.processId = processOf(field);
    return frame;
}

void BusFields::State::remember(AtspiAccessible* accessible, const BusField& field,
                                std::string frame) {
    Held& held = known[field.destination.id];
    held.object.reset(static_cast<AtspiAccessible*>(g_object_ref(accessible)));
    held.process = field.processId;
    held.frame = std::move(frame);
    held.window = field.destination.window;
    held.gone = false;
}

void BusFields::State::walk(AtspiAccessible* frame, const std::string& application,
                            unsigned process, std::vector<BusField>& found, std::size_t limit,
                            int& objects) {
    const std::string window = text(atspi_accessible_get_name(frame, nullptr));
    struct Step {
        Ref<AtspiAccessible> node;
        int depth;
    };
    std::vector<Step> stack;
    stack.push_back({Ref<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(frame))), 0});
    while (!stack.empty() && found.size() < limit && objects < MaxObjectsPerApplication) {
        Step step = std::move(stack.back());
        stack.pop_back();
        ++objects;
        AtspiAccessible* node = step.node.get();
        CallError error;
        const AtspiRole role = atspi_accessible_get_role(node, error.out());
        if (error)
            return; // the application does not answer: it is left out
        if (isTextRole(role)) {
            if (auto field = describe(node, role)) {
                field->destination.application = application;
                field->destination.window = window;
                field->processId = process;
                remember(node, *field, idOf(frame));
                found.push_back(std::move(*field));
            }
            continue;
        }
        Ref<AtspiStateSet> states(atspi_accessible_get_state_set(node));
        // A list or table that manages its items may have thousands of them, and no field.
        if (step.depth >= MaxDepth ||
            (states && atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS)))
            continue;
        const gint children = atspi_accessible_get_child_count(node, error.out());
        if (error)
            return;
        for (gint i = children - 1; i >= 0; --i) {
            Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(node, i, nullptr));
            if (child)
                stack.push_back({std::move(child), step.depth + 1});
        }
    }
}

BusFields::BusFields() : m_state(std::make_shared<State>()) { m_state->start(); }

// Listeners still being registered are forgotten by their thread once it is done; until
// then it keeps the state they were given.
BusFields::~BusFields() {
    State& state = *m_state;
    if (state.registered.valid()) {
        std::lock_guard<std::mutex> hold(state.handover);
        if (state.registered.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            state.abandoned = true;
            return;
        }
        state.adopt(state.registered.get());
    }
    State::forget({state.connected, state.listener, state.windowListener});
}

bool BusFields::connected() const { return m_state->connected; }

std::optional<BusField> BusFields::lastFocused() {
    m_state->ready();
    return m_state->lastFocused;
}

std::vector<BusField> BusFields::fields(std::size_t limit) {
    std::vector<BusField> found;
    if (!m_state->ready())
        return found;
    // The objects held are those of this list and the last focused field, no more.
    if (m_state->lastFocused) {
        const std::string& id = m_state->lastFocused->destination.id;
        auto focused = m_state->known.extract(id);
        m_state->known.clear();
        if (focused)
            m_state->known.insert(std::move(focused));
    } else {
        m_state->known.clear();
    }
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop)
        return found;
    CallError error;
    const gint applications = atspi_accessible_get_child_count(desktop.get(), error.out());
    for (gint a = 0; a < applications && found.size() < limit; ++a) {
        CallError appError;
        Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.get(), a, appError.out()));
        if (!app)
            continue;
        const unsigned process = m_state->processOf(app.get());
        if (process == 0 || process == static_cast<unsigned>(getpid()))
            continue;
        if (ping(app.get()) != Answer::Alive)
            continue; // stopped or gone: its timeout is all it costs
        const std::string application = text(atspi_accessible_get_name(app.get(), appError.out()));
        if (appError)
            continue;
        const gint frames = atspi_accessible_get_child_count(app.get(), appError.out());
        int objects = 0;
        for (gint f = 0; f < frames && !appError && found.size() < limit; ++f) {
            Ref<AtspiAccessible> frame(atspi_accessible_get_child_at_index(app.get(), f, appError.out()));
            if (frame)
                m_state->walk(frame.get(), application, process, found, limit, objects);
        }
    }
    // The last focused first, as it is found now.
    if (m_state->lastFocused) {
        const std::string& id = m_state->lastFocused->destination.id;
        for (std::size_t i = 0; i < found.size(); ++i)
            if (found[i].destination.id == id) {
                std::rotate(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(i),
                            found.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                break;
            }
    }
    return found;
}

bool BusFields::knows(const std::string& id) const { return m_state->known.count(id) != 0; }

BusWrite BusFields::insert(const std::string& id, const std::string& text) {
    auto it = m_state->known.find(id);
    if (it == m_state->known.end())
        return {BusWrite::Outcome::Gone};
    AtspiAccessible* field = it->second.object.get();
    switch (ping(field)) {
    case Answer::Alive:
        break;
    case Answer::Silent:
        return {BusWrite::Outcome::NotResponding};
    case Answer::Gone:
        return {BusWrite::Outcome::Gone};
    }
    CallError error;
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(field));
    if (!states || atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT))
        return {BusWrite::Outcome::Gone};
    if (atspi_accessible_get_role(field, nullptr) == ATSPI_ROLE_PASSWORD_TEXT)
        return {BusWrite::Outcome::Password};
    Ref<AtspiText> readable(atspi_accessible_get_text_iface(field));
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(field));
    if (!readable || !editable || !atspi_state_set_contains(states.get(), ATSPI_STATE_EDITABLE))
        return {BusWrite::Outcome::Refused};
    Ref<AtspiAccessible> application(atspi_accessible_get_application(field, error.out()));
    if (error || !application)
        return {BusWrite::Outcome::Gone};
    const std::string toolkit =
        letrano::app::text(atspi_accessible_get_toolkit_name(application.get(), nullptr));
    gint caret = atspi_text_get_caret_offset(readable.get(), error.out());
    const gint before = atspi_text_get_character_count(readable.get(), error.out());
    if (error)
        return {BusWrite::Outcome::Gone};
    if (caret < 0 || caret > before)
        caret = before;
    const auto characters = static_cast<gint>(characterCount(text));
    const gboolean inserted = atspi_editable_text_insert_text(
        editable.get(), caret, text.c_str(), insertLength(toolkit, text), error.out());
    if (error || !inserted)
        return {BusWrite::Outcome::Refused};
    // The text must be at the caret, and nothing else added.
    const std::string arrived = letrano::app::text(
        atspi_text_get_text(readable.get(), caret, caret + characters, error.out()));
    const gint after = atspi_text_get_character_count(readable.get(), error.out());
    if (error || arrived != text || after != before + characters)
        return {BusWrite::Outcome::NotArrived};
    return {BusWrite::Outcome::Written};
}

void BusFields::focus(const std::string& id) {
    auto it = m_state->known.find(id);
    if (it == m_state->known.end())
        return;
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(it->second.object.get()));
    if (component)
        atspi_component_grab_focus(component.get(), nullptr);
}

bool BusFields::activate(const std::string& id) {
    auto it = m_state->known.find(id);
    if (it == m_state->known.end())
        return false;
    Ref<AtspiAction> action(atspi_accessible_get_action_iface(it->second.object.get()));
    if (!action)
        return false;
    CallError error;
    const gint actions = atspi_action_get_n_actions(action.get(), error.out());
    for (gint i = 0; i < actions && !error; ++i)
        if (text(atspi_action_get_action_name(action.get(), i, nullptr)) == "activate")
            return atspi_action_do_action(action.get(), i, nullptr);
    return false;
}

std::optional<BusFieldNow> BusFields::now(const std::string& id) const {
    auto it = m_state->known.find(id);
    if (it == m_state->known.end())
        return std::nullopt;
    return BusFieldNow{it->second.window, it->second.gone};
}

unsigned BusFields::processOf(const std::string& id) const {
    auto it = m_state->known.find(id);
    return it == m_state->known.end() ? 0 : it->second.process;
}

} // namespace letrano::app
