/*
 * Checks how scene and prefab JSON becomes live objects, and how bad content is refused. Each test
 * writes its files into a temporary content folder, loads them through the engine or through a
 * loader of its own, and inspects the probe components that received the values. The good cases
 * cover field conversion, references, event slots, prefab instances and overrides. The bad cases
 * expect a loader to throw an error that names the place and the problem, and the engine to log it
 * and keep its current scene. A loader keeps the files it has parsed, so a test that rewrites a
 * file needs a new loader to see the change.
 */
#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "support/Probe.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

using test::Probe;

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component type has to be registered before a load, or "Probe" in the scenes would be
        // an unknown type.
        Probe::Register();
        Probe::Journal().clear();
    }
    // Gives null for a missing object as well as for a missing component, so tests assert the
    // result before they use it.
    Probe* ProbeAt(const std::string& path) {
        SceneObject* o = engine.Scenes().FindPath(path);
        return o ? o->GetComponent<Probe>() : nullptr;
    }

    // Declared before the engine, whose options read the folder's path while the members are being
    // built.
    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
};

TEST_F(SceneLoaderTest, ReadsEveryFieldKindAndResolvesReferences) {
    // The second record leaves out "face", so a record need not give all of its fields.
    content.Write("text/lines.json", R"([{"speaker": "ミナ", "face": 2}, {"speaker": "End"}])");
    // References start with "@" and give a path from a scene root; "#Probe" after the path picks a
    // component instead of the object. Room refers to Desk, which stands later in the file, so
    // references can point forward. The include puts the content of another file in the place of
    // the field's value.
    content.Write("scenes/Kinds.json", R"({"objects": [
        {"name": "Room", "pos": [1, 2, 3], "rot": [0, 0, 45], "scale": [2, 2], "size": [64, 32],
         "layer": "UI", "tag": "Screen",
         "components": [{"type": "Probe", "label": "教室", "flag": true, "count": 3, "ratio": 0.5,
                         "offset": [4, 5], "tint": "#ff800080", "mood": "Curious",
                         "other": "@Room/Desk", "peer": "@Room/Desk#Probe",
                         "list": ["@Room", "@Room/Desk"], "lines": {"$include": "text/lines.json"}}],
         "children": [{"name": "Desk", "components": [{"type": "Probe", "mood": 2, "tint": [0, 1, 0]}]}]}
    ]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Kinds"));
    Probe* p = ProbeAt("Room");
    Probe* desk = ProbeAt("Room/Desk");
    ASSERT_TRUE(p && desk);
    SceneObject* room = p->Object();
    EXPECT_EQ(room->position, (Vec3{1, 2, 3}));
    // Short vectors are filled up by the meaning of the field: a missing z is 1 for a scale, but 0
    // for an offset.
    EXPECT_EQ(room->scale, (Vec3{2, 2, 1}));
    EXPECT_EQ(room->size, (Vec2{64, 32}));
    // Desk sets no layer, so it takes the one of its parent.
    EXPECT_EQ(room->Child("Desk")->Layer(), "UI");
    EXPECT_EQ(room->Tag(), "Screen");
    EXPECT_EQ(p->label, "教室");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->ratio, 0.5f);
    EXPECT_EQ(p->offset, (Vec3{4, 5, 0}));
    // The colour text holds red, green, blue and alpha as two hex digits each: in "#ff800080"
    // green and alpha are 80, which is 128 of 255.
    EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->mood, Probe::Mood::Curious);
    // An enum can be written as a name or as its number; 2 is Alarmed. The colour list below has
    // three parts and gets an alpha of 1.
    EXPECT_EQ(desk->mood, Probe::Mood::Alarmed);
    EXPECT_EQ(desk->tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(p->other, desk->Object());
    EXPECT_EQ(p->peer, desk);
    EXPECT_EQ(p->list, (std::vector<SceneObject*>{room, desk->Object()}));
    ASSERT_EQ(p->lines.size(), 2u);
    EXPECT_EQ(p->lines[0].speaker, "ミナ");
    EXPECT_EQ(p->lines[0].face, 2);
    EXPECT_EQ(p->lines[1].speaker, "End");
}

TEST_F(SceneLoaderTest, EventSlotCallsOperationsInOrderAndSkipsTargetsThatAreGone) {
    // A target may name an object without a component, and the operation is then found on it: Poke
    // reaches the probe, while SetActive acts on the object itself. An argument can be a number, a
    // text, a flag or a reference.
    content.Write("scenes/Slots.json", R"({"objects": [
        {"name": "Bell", "components": [{"type": "Probe", "on_poke": [
            {"target": "@Lamp", "op": "Poke"},
            {"target": "@Lamp#Probe", "op": "Add", "arg": 2},
            {"target": "@Lamp", "op": "Say", "arg": "こんにちは"},
            {"target": "@Lamp", "op": "Pick", "arg": "@Bell"},
            {"target": "@Door", "op": "SetActive", "arg": false},
            {"target": "@Door", "op": "Poke"}]}]},
        {"name": "Lamp", "components": [{"type": "Probe"}]},
        {"name": "Door", "components": [{"type": "Probe"}]}
    ]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Slots"));
    Probe* bell = ProbeAt("Bell");
    // Loading has already recorded Awake and OnEnable, which would otherwise stand in front of the
    // slot's calls.
    Probe::Journal().clear();
    bell->on_poke.Invoke();
    // The calls run in file order, each with its effects finished before the next: Door is
    // disabled inside the fifth call. The sixth still reaches it, because an inactive target is
    // not a gone one.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Lamp.Poke", "Lamp.Add 2", "Lamp.Say こんにちは",
                                                          "Lamp.Pick Bell", "Door.OnDisable", "Door.Poke"}));
    // Calls compares the argument as text, so the number 2 from the file matches "2". The
    // operation's name alone is not enough, as the second check shows.
    const std::string two = "2";
    EXPECT_TRUE(bell->on_poke.Calls("Add", &two));
    EXPECT_FALSE(bell->on_poke.Calls("Add", &bell->label));

    engine.Scenes().Destroy(engine.Scenes().Find("Lamp"));
    // Destroying is deferred, so a step is needed before Lamp is really gone and its calls can be
    // skipped.
    engine.StepFixed();
    CaptureSink log;
    Probe::Journal().clear();
    bell->on_poke.Invoke();
    // The four calls to Lamp are skipped with a log entry and the rest still run. Door was already
    // inactive, so SetActive causes no second OnDisable.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Door.Poke"}));
    EXPECT_TRUE(log.Contains("the target of Poke is gone"));
}

TEST_F(SceneLoaderTest, PrefabInstancesResolveTheirOwnPartsAndTakeOverrides) {
    // Inside a prefab, references start at the instance's root: "@" is the root itself and
    // "@Switch#Probe" a part below it, whatever name the instance gets in the scene.
    content.Write("prefabs/Lamp.json", R"({"object": {"name": "Lamp", "children": [
        {"name": "Bulb", "components": [{"type": "Probe", "label": "bulb", "other": "@", "peer": "@Switch#Probe"}]},
        {"name": "Switch", "components": [{"type": "Probe", "count": 1}]}]}})");
    // A prefab within a prefab, to show that Bulb's references stop at the inner instance DeskLamp
    // and do not start at Desk.
    content.Write("prefabs/Desk.json", R"({"object": {"name": "Desk", "children": [
        {"prefab": "Lamp", "name": "DeskLamp"}]}})");
    // The keys of "set" are paths inside the instance: "Bulb" changes the object and "Bulb#Probe"
    // its component. A reference in an override is read from the scene's side, so "@Left" is the
    // other instance. Desk is placed without a name and keeps the one from its file.
    content.Write("scenes/Prefabs.json", R"({"objects": [
        {"prefab": "Lamp", "name": "Left"},
        {"prefab": "Lamp", "name": "Right", "pos": [100, 0],
         "set": {"Switch#Probe": {"count": 7}, "Bulb": {"active": false}, "Bulb#Probe": {"other": "@Left"}}},
        {"prefab": "Desk"}
    ]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Prefabs"));
    Probe* left_bulb = ProbeAt("Left/Bulb");
    Probe* right_bulb = ProbeAt("Right/Bulb");
    ASSERT_TRUE(left_bulb && right_bulb);
    EXPECT_EQ(left_bulb->other, engine.Scenes().Find("Left"));
    EXPECT_EQ(left_bulb->peer, ProbeAt("Left/Switch"));
    EXPECT_EQ(right_bulb->peer, ProbeAt("Right/Switch"));
    EXPECT_EQ(right_bulb->other, engine.Scenes().Find("Left"));  // the override wins
    EXPECT_EQ(ProbeAt("Right/Switch")->count, 7);
    // The override on Right must not reach Left, although both come from the same prefab file.
    EXPECT_EQ(ProbeAt("Left/Switch")->count, 1);
    EXPECT_FALSE(right_bulb->Object()->ActiveSelf());
    EXPECT_EQ(engine.Scenes().Find("Right")->position.x, 100);
    EXPECT_EQ(ProbeAt("Desk/DeskLamp/Bulb")->peer, ProbeAt("Desk/DeskLamp/Switch"));

    // An instance made at run time resolves "@" to its own root, not to the parent it is put
    // under.
    SceneObject* spawned = engine.Scenes().Instantiate("Lamp", engine.Scenes().Find("Left"));
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Child("Bulb")->GetComponent<Probe>()->other, spawned);
}

// A scene adds its own objects inside a prefab instance (a stage's zoom views into the frame);
// their references are the scene's.
TEST_F(SceneLoaderTest, OverridesAddChildrenInsideAnInstance) {
    content.Write("prefabs/Shelf.json", R"({"object": {"name": "Shelf", "children": [
        {"name": "Board", "children": [{"name": "Book"}]}]}})");
    // Vase is written in the scene, so "@Reader" is looked up among the scene's roots, and its
    // reference to itself needs the full path through the instance.
    content.Write("scenes/Library.json", R"({"objects": [
        {"name": "Reader", "components": [{"type": "Probe"}]},
        {"prefab": "Shelf", "set": {"Board": {"children": [
            {"name": "Vase", "components": [{"type": "Probe", "other": "@Reader", "peer": "@Shelf/Board/Vase#Probe"}]}]}}}
    ]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Library"));
    SceneObject* board = engine.Scenes().FindPath("Shelf/Board");
    ASSERT_NE(board, nullptr);
    // Children given in an override are added after those of the prefab: Book stays at 0 and Vase
    // becomes 1.
    ASSERT_EQ(board->ChildCount(), 2u);
    EXPECT_EQ(board->ChildAt(1)->Name(), "Vase");
    Probe* vase = ProbeAt("Shelf/Board/Vase");
    ASSERT_NE(vase, nullptr);
    EXPECT_EQ(vase->other, engine.Scenes().Find("Reader"));
    EXPECT_EQ(vase->peer, vase);
}

// Every malformed file names the file, the place and the problem; nothing of it loads and the
// scene that was there stays.
TEST_F(SceneLoaderTest, MalformedFilesAreRefusedWithFileJsonPathAndProblem) {
    // One broken scene: a label for the trace, the text of the file, and pieces that must each
    // appear in the error. Pieces are used so that the wording between them can change.
    struct Case {
        const char* what;
        const char* scene;
        std::vector<const char*> message;
    };
    // Syntax errors are placed by line, the rest by the path of keys and indexes:
    // /objects/0/children/0/components/0/colour is a key in the first component of A's first
    // child. The numbers sit past different limits: 1e400 is too large for a double, 1e300 fits a
    // double but not a float, 3000000000 is above the 32-bit maximum of 2147483647, and
    // 18446744073709551615 is the largest unsigned 64-bit value, which a careless conversion would
    // turn into -1.
    const Case cases[] = {
        {"syntax", R"({"objects": [ {"name": "A", } ]})", {"scenes/Bad.json", "not valid JSON"}},
        {"top level", R"({"things": []})", {"scenes/Bad.json", "{\"objects\": [...]}"}},
        {"no name", R"({"objects": [{"pos": [0, 0]}]})", {"/objects/0", "needs a \"name\""}},
        {"object key", R"({"objects": [{"name": "A", "colour": 1}]})", {"/objects/0/colour", "unknown object key"}},
        {"layer", R"({"objects": [{"name": "A", "layer": "Top"}]})", {"/objects/0/layer", "\"UI\" or \"Default\""}},
        {"type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         {"/objects/0/components/0", "(object A)", "unknown component type \"Nope\""}},
        {"field", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "colour": 1}]}]}]})",
         {"/objects/0/children/0/components/0/colour", "(object A/B)", "unknown field \"colour\" of Probe"}},
        {"kind", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "three"}]}]})",
         {"/objects/0/components/0/count", "expected a whole number"}},
        {"enum", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": "Sleepy"}]}]})",
         {"/mood", "\"Sleepy\" is not a value of Mood"}},
        {"colour", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": "#12"}]}]})",
         {"/tint", "expected a colour"}},
        {"dangling", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "@A/Ghost"}]}]})",
         {"/objects/0/components/0/other", "no object at \"A/Ghost\""}},
        {"no component", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "@B"}]}, {"name": "B"}]})",
         {"/peer", "no matching component on B"}},
        {"record field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": [{"who": 1}]}]}]})",
         {"/lines/0/who", "unknown field \"who\" of ProbeLine"}},
        {"slot op", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "on_poke": [{"target": "@A", "op": "Fly"}]}]}]})",
         {"/on_poke/0", "has the operation \"Fly\""}},
        {"slot arg", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "on_poke": [{"target": "@A", "op": "Add", "arg": "x"}]}]}]})",
         {"/on_poke/0", "takes a whole number"}},
        {"prefab", R"({"objects": [{"prefab": "Missing"}]})", {"/objects/0", "prefab \"Missing\"", "file not found"}},
        {"override", R"({"objects": [{"prefab": "Lamp", "set": {"Nope#Probe": {"count": 1}}}]})",
         {"/set/Nope#Probe", "no object \"Nope\" inside the prefab instance Lamp"}},
        {"include", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": "../secret.json"}}]}]})",
         {"stay inside the content folder"}},
        // Bad input met with a clear error: numbers, folders, overrides, cycles, depth, ranges.
        {"overflow", "{\"objects\": [{\"name\": \"A\",\n \"pos\": [1e400, 0]}]}",
         {"scenes/Bad.json", "not valid JSON: line 2", "number overflow"}},
        {"overflow digits", R"({"objects": [{"name": "A", "pos": [0.4e006699, 0]}]})", {"not valid JSON", "line 1"}},
        {"overflow in include", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": "text/huge.json"}}]}]})",
         {"scenes/Bad.json: /objects/0/components/0/lines", "include \"text/huge.json\"", "number overflow"}},
        {"include folder", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": "text"}}]}]})",
         {"/objects/0/components/0/lines", "include \"text\"", "is a folder, not a file"}},
        {"include type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": 3}}]}]})",
         {"/objects/0/components/0/lines", "takes one path and nothing else"}},
        {"set enabled", R"({"objects": [{"prefab": "Lamp", "set": {"#Probe": {"enabled": "no"}}}]})",
         {"/objects/0/set/#Probe/enabled", "expected true or false"}},
        {"set not object", R"({"objects": [{"prefab": "Lamp", "set": {"#Probe": 3}}]})", {"/objects/0/set/#Probe", "expected {"}},
        {"self include", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": "scenes/Bad.json"}}]}]})",
         {"includes itself: scenes/Bad.json → scenes/Bad.json"}},
        {"mutual include", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": "text/ping.json"}}]}]})",
         {"includes itself: scenes/Bad.json → text/ping.json → text/pong.json → text/ping.json"}},
        {"self prefab", R"({"objects": [{"prefab": "Self"}]})", {"prefab \"Self\" places itself: Self → Self"}},
        {"mutual prefab", R"({"objects": [{"prefab": "Tick"}]})", {"prefab \"Tick\" places itself: Tick → Tock → Tick"}},
        {"ticks", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 99999999999}]}]})",
         {"/count", "99999999999 is out of range"}},
        {"huge whole", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 18446744073709551615}]}]})",
         {"/count", "is out of range"}},
        {"float range", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "ratio": 1e300}]}]})",
         {"/ratio", "is out of range"}},
        {"enum 999", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": 999}]}]})",
         {"/mood", "999 is not a value of Mood (Calm = 0, Curious = 1, Alarmed = 2)"}},
        {"enum -1", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": -1}]}]})",
         {"/mood", "-1 is not a value of Mood"}},
        {"slot arg range", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "on_poke": [{"target": "@A", "op": "Add", "arg": 3000000000}]}]}]})",
         {"/on_poke/0", "is out of range"}},
        {"ambiguous", R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C"}, {"name": "B"}],
                           "components": [{"type": "Probe", "other": "@A/B"}]}]})",
         {"/objects/0/components/0/other", "reference @A/B is ambiguous: A/B is both child 0 and child 2 of A"}},
        {"ambiguous root", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "@A"}]}, {"name": "A"}]})",
         {"reference @A is ambiguous: A is both root 0 and root 1"}},
    };
    content.Write("prefabs/Lamp.json", R"({"object": {"name": "Lamp", "components": [{"type": "Probe"}]}})");
    // The object is called S but the file Self, and the expected message shows that a cycle is
    // reported by file name.
    content.Write("prefabs/Self.json", R"({"object": {"name": "S", "children": [{"prefab": "Self"}]}})");
    content.Write("prefabs/Tick.json", R"({"object": {"name": "Tick", "children": [{"prefab": "Tock"}]}})");
    content.Write("prefabs/Tock.json", R"({"object": {"name": "Tock", "children": [{"prefab": "Tick"}]}})");
    // The number is broken in the included file, while the error must also name the place in the
    // scene that includes it.
    content.Write("text/huge.json", R"([{"face": 1e400}])");
    // The cycle does not pass through the scene: it goes from ping to pong and back to ping, so a
    // check against the first file alone would miss it.
    content.Write("text/ping.json", R"({"$include": "text/pong.json"})");
    content.Write("text/pong.json", R"([{"$include": "text/ping.json"}])");
    // A valid scene that is loaded first, so that each refused load has something it must leave in
    // place.
    content.Write("scenes/Good.json", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]}]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Good"));
    // Each case goes through two doors: a loader used directly, which throws, and the engine,
    // which catches the error, logs it and returns false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine each time: the loader caches parsed files.
        content.Write("scenes/Bad.json", c.scene);
        SceneLoader loader(content.DirString());
        try {
            loader.LoadScene("Bad");
            // Reached when the load did not throw; without this line a malformed file that was
            // accepted would pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            for (const char* part : c.message) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        // Made anew in each round, so a message logged for an earlier case cannot satisfy this
        // one.
        CaptureSink log;
        // Replaces just the loader and with it the parsed files; the engine keeps running with
        // Good loaded, which the checks below rely on.
        engine.Scenes().Loader() = SceneLoader(content.DirString());
        EXPECT_FALSE(engine.Scenes().LoadNow("Bad"));
        EXPECT_TRUE(log.Contains("scene \"Bad\" not loaded: scenes/Bad.json") || log.Contains("not loaded:"));
        EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Good");
        EXPECT_NE(engine.Scenes().Find("Keep"), nullptr);
        // The broken object in many cases is called A, so finding it would mean that part of a
        // refused scene had been kept.
        EXPECT_EQ(engine.Scenes().Find("A"), nullptr);
    }
}

// Nesting past the limits is an error naming the limit, not a stack overflow: children
// nested 2,000 deep, and 10,000 nested arrays in a file that also has an include.
TEST_F(SceneLoaderTest, NestingPastTheLimitsIsAnErrorNotACrash) {
    std::string deep = R"({"objects": [)";
    // Each object adds two levels of JSON, its own braces and the children list, so 2000 objects
    // make about 4000 levels and pass the limit of 256 early on.
    for (int i = 0; i < 2000; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < 2000; ++i) deep += "]}";
    deep += "]}";
    // The object list is empty here, so nothing but the depth of the JSON itself can be refused.
    std::string arrays = R"({"objects": [], "//": [{"$include": "text/x.json"}, )" + std::string(10000, '[') +
                         std::string(10000, ']') + "]}";
    // Objects nested past the object limit within the JSON limit, through a prefab chain.
    std::string chain = R"({"objects": [{"prefab": "P0"}]})";
    // Each file is shallow and places the next one. P0 is the first level and P99 the hundredth,
    // so the child in P99 is the one refused. The chain has to be longer than the limit: the last
    // file, P119, names a prefab that is not written, and the error must come before that.
    for (int i = 0; i < 120; ++i)
        content.Write("prefabs/P" + std::to_string(i) + ".json",
                      R"({"object": {"name": "P", "children": [{"prefab": "P)" + std::to_string(i + 1) + R"("}]}})");
    struct Case {
        std::string scene, file, message;
    };
    // The deep scene stands twice because each row checks one piece of the message: first the
    // position, then the limit.
    const Case cases[] = {
        {deep, "scenes/Deep.json", "line 1, column "},
        {deep, "scenes/Deep.json", "nested deeper than 256 levels"},
        {arrays, "scenes/Deep.json", "nested deeper than 256 levels"},
        {chain, "prefabs/P99.json: /object/children/0", "objects nested deeper than 100 levels"},
    };
    for (const auto& [scene, file, message] : cases) {
        content.Write("scenes/Deep.json", scene);
        // Deep.json is rewritten for each case, and a loader used before would still hold the
        // previous text.
        SceneLoader loader(content.DirString());
        try {
            loader.LoadScene("Deep");
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// Each file is parsed once per loader: a second load, and a second file including the same
// text, reuse it.
TEST_F(SceneLoaderTest, FilesAreParsedOncePerLoaderAndIncludesShared) {
    content.Write("text/lines.json", R"([{"speaker": "ミナ", "face": 2}])");
    content.Write("scenes/One.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lines": {"$include": "text/lines.json"}}]}]})");
    SceneLoader loader(content.DirString());
    ASSERT_NE(loader.LoadScene("One"), nullptr);
    // Read before the file changes, as the size to compare with at the end; it holds one record.
    const ContentValue first = loader.ReadContent("text/lines.json");
    // Changing the file on disk shows that nothing reads it again.
    content.Write("text/lines.json", R"([])");
    auto again = loader.LoadScene("One");
    // A loader that read the file again would find the empty list and give 0 lines instead of 1.
    EXPECT_EQ(again->FindPath("A")->GetComponent<Probe>()->lines.size(), 1u);
    EXPECT_EQ(loader.ReadContent("text/lines.json").size(), first.size());
}

}  // namespace
}  // namespace hoshi::platform
