/*
 * Fills the shared type registry with the enums and classes of the platform layer and the game,
 * each under a string name. It is one straight run of calls with no conditions, so each call of
 * the function registers the same set. Enums are given as a name with a list of named values,
 * classes as a name alone, and a few classes add their enums through a static function of their
 * own just ahead. The registry has to be filled before anything looks up one of these names in it.
 */
#include "app/Registration.h"

#include "ads/AdBanner.h"
#include "ads/BannerAnchor.h"
#include "ads/VideoAds.h"
#include "app/demo/DemoBoard.h"
#include "app/demo/DemoTicker.h"
#include "app/demo/FrameTryout.h"
#include "app/demo/WebViewDemo.h"
#include "core/AddEventDelegate.h"
#include "core/AddEventSystem.h"
#include "core/SimpleSaveSystem.h"
#include "core/ObjectPool.h"
#include "core/SceneData.h"
#include "core/SceneMerge.h"
#include "effects/AlphaStepFade.h"
#include "effects/gallery/EffectsGallery.h"
#include "effects/AfterImage2D.h"
#include "effects/AnimationCompleted2D.h"
#include "effects/AnimatorAutoLayer.h"
#include "effects/AnimatorCompleted2DToPool.h"
#include "effects/GlobalTextureOffset.h"
#include "effects/NumberTextScript.h"
#include "effects/PopupDamageGen.h"
#include "effects/ShakeScreen.h"
#include "effects/SpriteParts.h"
#include "effects/TextureController.h"
#include "effects/TextureOffset.h"
#include "effects/CameraFade.h"
#include "effects/FadeManager.h"
#include "effects/FadeManagerLib.h"
#include "effects/ImageFade.h"
#include "effects/SpriteController.h"
#include "effects/myFade.h"
#include "effects/myFadeSprite.h"
#include "engine/dialogue/chara_eye.h"
#include "engine/dialogue/Character.h"
#include "engine/dialogue/SelectCharacter.h"
#include "engine/dialogue/SelectCharaFace.h"
#include "engine/dialogue/SelectSituation.h"
#include "engine/dialogue/TextEvent.h"
#include "engine/dialogue/TextParameter.h"
#include "engine/dialogue/TextTag.h"
#include "engine/dialogue/UI_Character.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/dialogue/UICharacters.h"
#include "engine/frame/GameEngine.h"
#include "engine/frame/GameManager.h"
#include "engine/frame/PointManager.h"
#include "engine/frame/ScreenManager.h"
#include "engine/frame/StageManager.h"
#include "engine/frame/UpscreenManager.h"
#include "engine/items/ItemBag.h"
#include "engine/items/ItemData.h"
#include "engine/items/ItemManager.h"
#include "engine/items/ItemSetting.h"
#include "engine/items/ItemViewMirror.h"
#include "engine/panels/BtnManager.h"
#include "engine/panels/ClearManager.h"
#include "engine/panels/UI_BackLog.h"
#include "engine/panels/UI_Clear.h"
#include "engine/panels/UI_Fade.h"
#include "engine/panels/UI_Hint.h"
#include "engine/panels/UI_MagicBook.h"
#include "engine/panels/UI_Joint.h"
#include "engine/panels/UI_Menu.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/panels/UIManager.h"
#include "engine/ports/HintTextPort.h"
#include "hints/HintTextDL.h"
#include "hints/HintWebView.h"
#include "hints/MyWebview.h"
#include "net/AppliDataTransmission.h"
#include "net/DataTransmission.h"
#include "net/InstallCheck.h"
#include "net/MainController.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/Widget.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewPanel.h"
#include "scenes/KelPackage_.h"
#include "scenes/OpeningManager.h"
#include "scenes/Ending.h"
#include "scenes/Ending2.h"
#include "scenes/Ending3.h"
#include "scenes/LabelEnding.h"
#include "scenes/CardEnding.h"
#include "scenes/HalfEnd.h"
#include "scenes/NormalEnd.h"
#include "scenes/NormalEndManager.h"
#include "scenes/OsusumePack.h"
#include "scenes/Result.h"
#include "scenes/StoryEndManager.h"
#include "scenes/TrueEnd.h"
#include "scenes/TrueEndManager.h"
#include "scenes/Openning.h"
#include "scenes/SelectManager.h"
#include "scenes/StoryDialogue.h"
#include "scenes/TitleAmbience.h"
#include "scenes/TitleBoku.h"
#include "scenes/TitleManager.h"
#include "scenes/TitleTransition.h"
#include "sound/SoundManager.h"
#include "questionnaire/AppliQuestionnaire.h"
#include "questionnaire/CheckBox.h"
#include "questionnaire/InputSpace.h"
#include "questionnaire/QuestionnairePage.h"
#include "questionnaire/RadioButton.h"
#include "social/korSns.h"
#include "social/MyAttribution.h"
#include "social/MyPushService.h"
#include "social/Review.h"
#include "social/Social.h"
#include "sound/SoundToggles.h"
#include "stages/ConfirmSequenceInput.h"
#include "stages/DialInput.h"
#include "stages/KanaPanelInput.h"
#include "stages/LoftShelf.h"
#include "stages/PressSequenceInput.h"
#include "stages/Scr01Shelf.h"
#include "stages/stage00/Manager00.h"
#include "stages/stage01/InputSt01.h"
#include "stages/stage01/Manager01.h"
#include "stages/stage02/InputSt02.h"
#include "stages/stage02/Manager02.h"
#include "stages/stage03/BoxInputSt03.h"
#include "stages/stage03/Manager03.h"
#include "stages/stage04/BucketInputSt04.h"
#include "stages/stage04/LockerInputSt04.h"
#include "stages/stage04/Manager04.h"
#include "stages/stage05/BookInputSt05.h"
#include "stages/stage05/Manager05.h"
#include "stages/stage05/ShelfInputSt05.h"
#include "stages/stage05/St05PassInput.h"
#include "stages/stage06/BoxInputSt06.h"
#include "stages/stage06/Manager06.h"
#include "stages/stage07/JomaeInputSt07.h"
#include "stages/stage07/Manager07.h"
#include "stages/stage07/St07PassInput.h"
#include "stages/stage07/TourouInputSt07.h"
#include "stages/stage08/BoxInputSt08.h"
#include "stages/stage08/Manager08.h"
#include "stages/stage08/ScreenInputSt08.h"
#include "widgets/BaseObject.h"
#include "widgets/CameraRange.h"
#include "widgets/CollisionBase.h"
#include "widgets/ContactEventTrigger.h"
#include "widgets/Drug.h"
#include "widgets/gallery/GalleryManager.h"
#include "widgets/gallery/GalleryMark.h"
#include "widgets/gallery/GalleryPinchView.h"
#include "widgets/Gimmic_Keyboard.h"
#include "widgets/Gimmic_Keyboard_St07.h"
#include "widgets/Name_KeyBoard.h"
#include "widgets/ObjectLiner.h"
#include "widgets/Pinch.h"
#include "widgets/Quest_Keyboard.h"
#include "widgets/Quest_Tenkey.h"
#include "widgets/Quest_ToggleObject.h"
#include "widgets/SceneEventTrigger.h"
#include "widgets/Scrub.h"
#include "widgets/Shake.h"
#include "widgets/Swipe.h"
#include "widgets/TextAnswerInput.h"
#include "widgets/ToggleRotation.h"
#include "widgets/UI_Drug.h"
// The start-up: server check, start-up request, consent, promotion page, ad start-up.
#include "ads/AdManager.h"
#include "ads/JishaAds.h"
#include "ads/JishaAdsView.h"
#include "net/AppInit.h"
#include "net/AppTracking.h"
#include "net/OptinWindow.h"
#include "net/ServerCheck.h"
#include "net/ServerExamination.h"

namespace hoshi {

// An explicit function makes the order of registration the order of the lines below; static
// objects spread over many source files would have no fixed order between them. To add a class,
// include its header above and put a line in the matching group. The using directive makes
// platform names visible as if they stood in hoshi, so a game class that shares a name with a
// platform class would be ambiguous here and need qualifying.
void RegisterAllTypes() {
    using namespace platform;
    // The reference matters: plain auto would ask for a copy, and the entries would then go into
    // that copy instead of the registry that the rest of the program shares.
    auto& r = TypeRegistry::Global();
    // Strings and enumerators are paired by hand, and the compiler checks just the enumerator
    // half. A misspelt string still builds, and a value later added to the enum has no name in the
    // registry until it gets a pair here. The rows follow the layout of the nine positions, top,
    // middle and bottom, which makes a gap easy to spot.
    r.AddEnum<Pivot>("Pivot", {{"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight},
                               {"Left", Pivot::Left}, {"Center", Pivot::Center}, {"Right", Pivot::Right},
                               {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom},
                               {"BottomRight", Pivot::BottomRight}});
    r.AddEnum<AnchorTarget>("AnchorTarget", {{"None", AnchorTarget::None}, {"Screen", AnchorTarget::Screen},
                                             {"Parent", AnchorTarget::Parent}});
    // Left, Center and Right are also values of Pivot. They belong to separate lists, each under
    // its own enum name, so a value name has meaning only together with its enum.
    r.AddEnum<TextAlign>("TextAlign", {{"Left", TextAlign::Left}, {"Center", TextAlign::Center},
                                       {"Right", TextAlign::Right}});
    r.AddEnum<TweenStyle>("TweenStyle", {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop},
                                         {"PingPong", TweenStyle::PingPong}});
    r.AddEnum<TweenCurve>("TweenCurve", {{"Linear", TweenCurve::Linear}, {"EaseIn", TweenCurve::EaseIn},
                                         {"EaseOut", TweenCurve::EaseOut}, {"EaseInOut", TweenCurve::EaseInOut}});
    // "Sprite" is a value name here and a class name further down. The first is an entry in this
    // enum's list, the second a registration of its own, so changing one does not change the
    // other.
    r.AddEnum<AnimatorKeyKind>("AnimatorKeyKind", {{"Active", AnimatorKeyKind::Active},
                                                   {"Sprite", AnimatorKeyKind::Sprite}});
    r.AddEnum<AnimatorParameterKind>("AnimatorParameterKind", {{"Bool", AnimatorParameterKind::Bool},
                                                               {"Int", AnimatorParameterKind::Int},
                                                               {"Trigger", AnimatorParameterKind::Trigger}});
    // The modes come in opposed pairs, but each is an entry of its own; nothing here derives
    // NotEquals from Equals or Less from Greater, so a new mode needs its opposite written out
    // too.
    r.AddEnum<AnimatorConditionMode>(
        "AnimatorConditionMode",
        {{"If", AnimatorConditionMode::If}, {"IfNot", AnimatorConditionMode::IfNot},
         {"Equals", AnimatorConditionMode::Equals}, {"NotEquals", AnimatorConditionMode::NotEquals},
         {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less}});

    // The string does not follow from the C++ type: renaming a class with an editor leaves its old
    // string in place, and the code still builds. Here the two are kept alike, so a rename means
    // deciding whether anything still uses the old string. AnchorEdge, like several small types
    // below, has no header of its own name in the list above and arrives through one of the
    // others.
    r.Add<AnchorEdge>("AnchorEdge");
    r.Add<Widget>("Widget");
    r.Add<Label>("Label");
    r.Add<MaterialFloat>("MaterialFloat");
    r.Add<Material>("Material");
    r.Add<SpriteWidget>("SpriteWidget");
    r.Add<Sprite>("Sprite");
    r.Add<Sprite2D>("Sprite2D");
    r.Add<UISprite>("UISprite");
    r.Add<Panel>("Panel");
    r.Add<Button>("Button");
    r.Add<EventTrigger>("EventTrigger");
    r.Add<InputField>("InputField");
    r.Add<Toggle>("Toggle");

    r.Add<CurveKey>("CurveKey");
    // Tween has its own entry beside the five specific tweens. Each of them is added by name as
    // well, so registering the general type is not relied on to cover a new kind of tween.
    r.Add<Tween>("Tween");
    r.Add<TweenAlpha>("TweenAlpha");
    r.Add<TweenColor>("TweenColor");
    r.Add<TweenPosition>("TweenPosition");
    r.Add<TweenRotation>("TweenRotation");
    r.Add<TweenScale>("TweenScale");

    // The parts of an animator come before Animator itself. Their enums were added at the top, so
    // the kinds and modes already have names when these types are registered.
    r.Add<AnimatorKey>("AnimatorKey");
    r.Add<AnimatorEvent>("AnimatorEvent");
    r.Add<AnimatorState>("AnimatorState");
    r.Add<AnimatorParameter>("AnimatorParameter");
    r.Add<AnimatorCondition>("AnimatorCondition");
    r.Add<AnimatorTransition>("AnimatorTransition");
    r.Add<Animator>("Animator");

    r.Add<Camera>("Camera");
    r.Add<BoxCollider2D>("BoxCollider2D");
    r.Add<BoxCollider>("BoxCollider");

    // The in-app web view (platform/web).
    r.Add<WebView>("WebView");
    r.Add<WebViewPanel>("WebViewPanel");
    r.Add<WebViewDemo>("WebViewDemo");

    // The demo types sit behind no build switch, so their names are present in the registry
    // wherever this function runs, next to those of the game proper.
    r.Add<DemoTicker>("DemoTicker");
    r.Add<DemoBoard>("DemoBoard");
    r.Add<FrameTryout>("FrameTryout");

    r.Add<ImageFade>("ImageFade");
    r.Add<SpriteController>("SpriteController");

    // Runs ahead of the three classes below, not just ahead of CollisionBase. Classes with such a
    // function keep their lists of enum values out of this file, so a new value for one of them is
    // added in the class. In this function the call precedes the Add of its class in each case;
    // keep that order when adding another.
    CollisionBase::RegisterEnums();
    r.Add<SceneEventTrigger>("SceneEventTrigger");
    r.Add<ContactEventTrigger>("ContactEventTrigger");
    r.Add<CollisionBase>("CollisionBase");
    r.Add<AddEventDelegate>("AddEventDelegate");

    // Persistence and telemetry.
    r.Add<SimpleSaveSystem::SaveData>("SimpleSaveSystem.SaveData");
    r.Add<SimpleSaveSystem>("SimpleSaveSystem");
    r.Add<InstallCheck>("InstallCheck");
    r.Add<DataTransmission>("DataTransmission");
    // Takes no registry argument, so it does not depend on the local r, and leaving the call out
    // would not stop the build. The class line below would still compile without it.
    AppliDataTransmission::RegisterEnums();
    r.Add<AppliDataTransmission>("AppliDataTransmission");
    ObjectLiner::RegisterEnums();
    r.Add<ObjectLiner>("ObjectLiner");
    r.Add<BaseObject>("BaseObject");
    r.Add<CameraRange>("CameraRange");

    // Single instances and relays.
    r.Add<AddEventSystem>("AddEventSystem");

    // The stage frame.
    r.Add<GameEngine>("GameEngine");
    r.Add<ScreenManager>("ScreenManager");
    r.Add<UpscreenManager>("UpscreenManager");
    r.Add<BtnManager>("BtnManager");
    r.Add<ClearManager>("ClearManager");
    r.Add<StageManager>("StageManager");
    r.Add<PointManager>("PointManager");
    // A nested type is registered with a dot where C++ has two colons, so UI_Toolbar::Top becomes
    // "UI_Toolbar.Top". The outer name is part of the string, which keeps short names such as Top,
    // Move and Action from standing alone in the registry. The four parts come before the toolbar
    // that contains them, the order used for nested types throughout this function.
    r.Add<UI_Toolbar::Top>("UI_Toolbar.Top");
    r.Add<UI_Toolbar::Bottom>("UI_Toolbar.Bottom");
    r.Add<UI_Toolbar::Move>("UI_Toolbar.Move");
    r.Add<UI_Toolbar::Action>("UI_Toolbar.Action");
    r.Add<UI_Toolbar>("UI_Toolbar");
    r.Add<UI_Menu>("UI_Menu");
    r.Add<UI_Joint>("UI_Joint");
    r.Add<UI_Clear>("UI_Clear");
    r.Add<UI_Fade>("UI_Fade");
    r.Add<UI_Hint>("UI_Hint");
    r.Add<UIManager>("UIManager");
    r.Add<HintTextPort>("HintTextPort");
    // Has no header of its own name among the includes, so removing one that looks unrelated can
    // break this line. The same goes for CrewAd at the end.
    r.Add<NoHintTexts>("NoHintTexts");

    // Hints and the picture book.
    r.Add<HintTextDL>("HintTextDL");
    r.Add<HintWebView>("HintWebView");
    r.Add<MyWebview>("MyWebview");
    r.Add<UI_MagicBook>("UI_MagicBook");

    // Items.
    r.Add<ItemData>("ItemData");
    r.Add<ItemSetting>("ItemSetting");
    r.Add<ItemManager>("ItemManager");
    r.Add<ItemBag>("ItemBag");
    r.Add<ItemViewMirror>("ItemViewMirror");

    // Dialogue.
    r.AddEnum<SelectCharacter>("SelectCharacter", SelectCharacterValues());
    // The dialogue enums get their pairs from functions instead of lists written here, so a new
    // character, situation or face is added where those functions are defined and this file stays
    // as it is. They are registered before the dialogue classes, as the platform enums are before
    // the platform classes.
    r.AddEnum<SelectSituation>("SelectSituation", SelectSituationValues());
    r.AddEnum<SelectCharaFace>("SelectCharaFace", SelectCharaFaceValues());
    r.Add<TextTag>("TextTag");
    r.Add<TextParameter>("TextParameter");
    r.Add<TextEvent>("TextEvent");
    r.Add<UI_Text>("UI_Text");
    r.Add<Character>("Character");
    r.Add<UI_Character>("UI_Character");
    r.Add<chara_eye>("chara_eye");
    r.Add<UI_BackLog>("UI_BackLog");
    r.Add<UICharacters>("UICharacters");

    // Adverts: the video and banner controllers, and the anchor that makes room for a banner.
    BannerAnchor::RegisterEnums();
    // The enum call above belongs to BannerAnchor, two lines further down. Moving the anchor to
    // another group means moving both lines, or its enums and its class end up apart.
    r.Add<VideoAds>("VideoAds");
    r.Add<AdBanner>("AdBanner");
    r.Add<BannerAnchor>("BannerAnchor");

    // Sound and the app configuration.
    r.Add<SoundManager>("SoundManager");
    r.Add<SoundToggles>("SoundToggles");
    r.Add<MainController>("MainController");

    // The common stage controller and the stage controllers.
    r.Add<GameManager::CommonUpObj>("GameManager.CommonUpObj");
    // The two nested records carry the GameManager prefix. The numbered managers have records with
    // similar endings, UpObj and ColObj, but those are types of their own under their own
    // manager's name, so registering these does not register them.
    r.Add<GameManager::CommonColObj>("GameManager.CommonColObj");
    r.Add<GameManager>("GameManager");
    // Manager00 has a single line because no nested records are registered for it, unlike managers
    // 01 to 08, which bring four each.
    r.Add<Manager00>("Manager00");

    // Stages.
    r.Add<LoftShelf>("LoftShelf");
    r.Add<Scr01Shelf>("Scr01Shelf");
    r.Add<DialInput>("DialInput");
    // Stands with the shelves and the dial, apart from Manager01 and its records. InputSt02, by
    // contrast, is registered in its own stage's group.
    r.Add<InputSt01>("InputSt01");
    // The puzzle input families and their members in the later stages.
    r.Add<ConfirmSequenceInput>("ConfirmSequenceInput");
    // The three general inputs come first and the ones tied to a stage follow in stage order, 03
    // to 08. Looking for a stage's lock means looking here by its number, since the stage groups
    // below hold the managers and their records.
    r.Add<PressSequenceInput>("PressSequenceInput");
    r.Add<KanaPanelInput>("KanaPanelInput");
    r.Add<BoxInputSt03>("BoxInputSt03");
    r.Add<BucketInputSt04>("BucketInputSt04");
    r.Add<LockerInputSt04>("LockerInputSt04");
    r.Add<BookInputSt05>("BookInputSt05");
    r.Add<ShelfInputSt05>("ShelfInputSt05");
    r.Add<St05PassInput>("St05PassInput");
    r.Add<BoxInputSt06>("BoxInputSt06");
    r.Add<JomaeInputSt07>("JomaeInputSt07");
    r.Add<St07PassInput>("St07PassInput");
    r.Add<TourouInputSt07>("TourouInputSt07");
    // The two inputs of stage 8 are registered here, while its manager and records are in the
    // stage 8 group.
    r.Add<BoxInputSt08>("BoxInputSt08");
    r.Add<ScreenInputSt08>("ScreenInputSt08");
    // Stages 01 to 08 repeat this shape: four records ending in Obj, UpObj, ColObj and TweenObj,
    // then the manager. The stage number occurs in both the outer and the inner name, in the type
    // and again in the string, so a line copied for a new stage has four places to change. One
    // left behind in the string still compiles, and registers the type under another stage's name.
    r.Add<Manager01::St01Obj>("Manager01.St01Obj");
    r.Add<Manager01::St01UpObj>("Manager01.St01UpObj");
    r.Add<Manager01::St01ColObj>("Manager01.St01ColObj");
    r.Add<Manager01::St01TweenObj>("Manager01.St01TweenObj");
    r.Add<Manager01>("Manager01");

    // Stage 2.
    r.Add<InputSt02>("InputSt02");
    r.Add<Manager02::St02Obj>("Manager02.St02Obj");
    r.Add<Manager02::St02UpObj>("Manager02.St02UpObj");
    r.Add<Manager02::St02ColObj>("Manager02.St02ColObj");
    r.Add<Manager02::St02TweenObj>("Manager02.St02TweenObj");
    r.Add<Manager02>("Manager02");

    // Stage 4 (its two dial locks are with the families above).
    r.Add<Manager04::St04Obj>("Manager04.St04Obj");
    r.Add<Manager04::St04UpObj>("Manager04.St04UpObj");
    r.Add<Manager04::St04ColObj>("Manager04.St04ColObj");
    r.Add<Manager04::St04TweenObj>("Manager04.St04TweenObj");
    r.Add<Manager04>("Manager04");

    // Stage 5 (its three locks are registered with the other members of the families).
    r.Add<Manager05::St05Obj>("Manager05.St05Obj");
    r.Add<Manager05::St05UpObj>("Manager05.St05UpObj");
    r.Add<Manager05::St05ColObj>("Manager05.St05ColObj");
    r.Add<Manager05::St05TweenObj>("Manager05.St05TweenObj");
    r.Add<Manager05>("Manager05");

    // Stage 6 (its lock, BoxInputSt06, is with the families above).
    r.Add<Manager06::St06Obj>("Manager06.St06Obj");
    r.Add<Manager06::St06UpObj>("Manager06.St06UpObj");
    r.Add<Manager06::St06ColObj>("Manager06.St06ColObj");
    r.Add<Manager06::St06TweenObj>("Manager06.St06TweenObj");
    r.Add<Manager06>("Manager06");

    // Stage 7 (its locks are with the families above).
    r.Add<Manager07::St07Obj>("Manager07.St07Obj");
    r.Add<Manager07::St07UpObj>("Manager07.St07UpObj");
    r.Add<Manager07::St07ColObj>("Manager07.St07ColObj");
    r.Add<Manager07::St07TweenObj>("Manager07.St07TweenObj");
    r.Add<Manager07>("Manager07");
    // Stage 8.
    r.Add<Manager08::St08Obj>("Manager08.St08Obj");
    r.Add<Manager08::St08UpObj>("Manager08.St08UpObj");
    r.Add<Manager08::St08ColObj>("Manager08.St08ColObj");
    r.Add<Manager08::St08TweenObj>("Manager08.St08TweenObj");
    r.Add<Manager08>("Manager08");

    // Puzzle widgets: keypads and keyboards, toggles and rotating parts, gestures, and the
    // gallery that shows them.
    r.Add<Quest_Tenkey>("Quest_Tenkey");
    r.Add<TextAnswerInput>("TextAnswerInput");
    r.Add<Quest_Keyboard>("Quest_Keyboard");
    r.Add<Gimmic_Keyboard>("Gimmic_Keyboard");
    r.Add<Gimmic_Keyboard_St07>("Gimmic_Keyboard_St07");
    r.Add<Name_KeyBoard>("Name_KeyBoard");
    // This call belongs to the class on the next line alone; the keyboards above and
    // ToggleRotation below have no such step.
    Quest_ToggleObject::RegisterEnums();
    r.Add<Quest_ToggleObject>("Quest_ToggleObject");
    r.Add<ToggleRotation>("ToggleRotation");
    // Comes without an include of its own name. It is added separately from ToggleRotation, so
    // each of the two can be asked for by its own string.
    r.Add<ToggleRotation_Anime>("ToggleRotation_Anime");
    r.Add<Swipe>("Swipe");
    r.Add<Scrub>("Scrub");
    r.Add<Drug>("Drug");
    r.Add<UI_Drug>("UI_Drug");
    r.Add<Pinch>("Pinch");
    r.Add<Shake>("Shake");
    r.Add<GalleryManager>("GalleryManager");
    r.Add<GalleryMark>("GalleryMark");
    r.Add<GalleryPinchView>("GalleryPinchView");
    // The front: title, opening, stage select.
    r.Add<KelPackage_>("KelPackage_");
    r.Add<TitleManager>("TitleManager");
    r.Add<TitleAmbience>("TitleAmbience");
    r.Add<TitleBoku>("TitleBoku");
    r.Add<TitleTransition>("TitleTransition");
    r.Add<StoryDialogue>("StoryDialogue");
    r.Add<Openning::OpObj>("Openning.OpObj");
    // Openning and OpeningManager are different classes with different spellings. Each string
    // copies its class letter for letter, so correcting the spelling in one place only would make
    // the registered name and the C++ name disagree.
    r.Add<Openning>("Openning");
    r.Add<OpeningManager>("OpeningManager");
    r.Add<SelectManager>("SelectManager");

    // The closing ending and the label endings.
    r.Add<Ending::EdObj>("Ending.EdObj");
    // Ending, Ending2 and Ending3 are three separate classes, not numbered copies of one entry,
    // and Ending is the one with a nested record registered for it.
    r.Add<Ending>("Ending");
    r.Add<LabelEnding>("LabelEnding");
    r.Add<Ending2>("Ending2");
    r.Add<Ending3>("Ending3");

    // The endings, the result and the recommendations panel.
    r.Add<StoryEndManager>("StoryEndManager");
    r.Add<NormalEndManager>("NormalEndManager");
    r.Add<TrueEndManager>("TrueEndManager");
    r.Add<CardEnding>("CardEnding");
    r.Add<NormalEnd>("NormalEnd");
    r.Add<TrueEnd>("TrueEnd");
    r.Add<HalfEnd>("HalfEnd");
    r.Add<OsusumePack>("OsusumePack");
    r.Add<Result>("Result");

    // Stage 3.
    r.Add<Manager03::St03Obj>("Manager03.St03Obj");
    // Stage 3 is registered here, after the endings, instead of between stages 2 and 4. Its lock,
    // BoxInputSt03, is with the other stage inputs.
    r.Add<Manager03::St03UpObj>("Manager03.St03UpObj");
    r.Add<Manager03::St03ColObj>("Manager03.St03ColObj");
    r.Add<Manager03::St03TweenObj>("Manager03.St03TweenObj");
    r.Add<Manager03>("Manager03");

    // The questionnaire.
    {
        using namespace UIQuestionnaire;
        // The braces limit the second using directive to this group, so short names such as
        // CheckBox are not brought into the rest of the function. CheckBox, RadioButton and
        // InputSpace are classes as well as values of AnswerType, which is why the values are
        // written with the enum name in front. The enum's own name has the namespace prefix, but
        // the strings of its values do not.
        r.AddEnum<AnswerType>("UIQuestionnaire.AnswerType",
                              {{"FirstPage", AnswerType::FirstPage}, {"CheckBox", AnswerType::CheckBox},
                               {"RadioButton", AnswerType::RadioButton}, {"InputSpace", AnswerType::InputSpace},
                               {"Transmission", AnswerType::Transmission}, {"LastPage", AnswerType::LastPage}});
        // The namespace is written into each string with a dot, as the outer class is for nested
        // types. Looking up plain "CheckBox" therefore does not match the name given here; it
        // takes "UIQuestionnaire.CheckBox".
        r.Add<AnswerTypeBase>("UIQuestionnaire.AnswerTypeBase");
        r.Add<OptionAnswers>("UIQuestionnaire.OptionAnswers");
        r.Add<CheckBox>("UIQuestionnaire.CheckBox");
        r.Add<RadioButton>("UIQuestionnaire.RadioButton");
        r.Add<InputSpace>("UIQuestionnaire.InputSpace");
        r.Add<QuestionnairePage>("UIQuestionnaire.QuestionnairePage");
        r.Add<QuestionnaireBase>("UIQuestionnaire.QuestionnaireBase");
        r.Add<AppliQuestionnaire>("UIQuestionnaire.AppliQuestionnaire");
    }

    // Sharing, store and social links, push and attribution.
    r.AddEnum<SNSType>("SNSType", {{"Twitter", SNSType::Twitter}, {"LINE", SNSType::LINE},
                                   {"LINE_FRIENDS", SNSType::LINE_FRIENDS}, {"FaceBook", SNSType::FaceBook},
                                   {"All", SNSType::All}});
    // The SNSType names above repeat the enumerators exactly, capitals and underscore included, so
    // text that uses another spelling of a service does not match the registered name.
    r.Add<Social>("Social");
    r.Add<Review>("Review");
    r.Add<korSns>("korSns");
    r.Add<MyPushService>("MyPushService");
    r.Add<MyAttribution>("MyAttribution");

    // Presentation effects and scene helpers.
    r.Add<AlphaStepFade>("AlphaStepFade");
    r.Add<myFade>("myFade");
    r.Add<myFadeSprite>("myFadeSprite");
    // CameraFade and FadeManager each bring enums of their own. The calls stay paired with their
    // classes, so either fade can be moved or removed without touching the other.
    CameraFade::RegisterEnums();
    r.Add<CameraFade>("CameraFade");
    FadeManager::RegisterEnums();
    r.Add<FadeManager>("FadeManager");
    r.Add<FadeManagerLib>("FadeManagerLib");
    r.Add<ObjectPool>("ObjectPool");
    // SceneInfo is a record inside SceneData and follows the dotted form. SceneMerge, two lines
    // below, is a class of its own and has no prefix.
    r.Add<SceneData::SceneInfo>("SceneData.SceneInfo");
    r.Add<SceneData>("SceneData");
    r.Add<SceneMerge>("SceneMerge");
    r.Add<TextureController>("TextureController");
    r.Add<SpriteParts>("SpriteParts");
    r.Add<TextureOffset>("TextureOffset");
    r.Add<GlobalTextureOffset>("GlobalTextureOffset");
    r.Add<ShakeScreen>("ShakeScreen");
    r.Add<AfterImage2D>("AfterImage2D");
    r.Add<AnimationCompleted2D>("AnimationCompleted2D");
    r.Add<AnimatorAutoLayer>("AnimatorAutoLayer");
    r.Add<AnimatorCompleted2DToPool>("AnimatorCompleted2DToPool");
    r.Add<NumberTextScript>("NumberTextScript");
    r.Add<PopupDamageGen>("PopupDamageGen");
    r.Add<EffectsGallery>("EffectsGallery");

    // The start-up.
    r.Add<ServerCheck>("ServerCheck");
    // ServerCheck and ServerExamination are two classes with close names, each with its own header
    // and entry, so one cannot be dropped as a duplicate of the other.
    r.Add<ServerExamination>("ServerExamination");
    r.Add<AppInit>("AppInit");
    r.Add<AppTracking>("AppTracking");
    r.Add<OptinWindow>("OptinWindow");
    r.Add<AdManager>("AdManager");
    r.Add<JishaAds>("JishaAds");
    r.Add<JishaAdsView>("JishaAdsView");
    r.Add<CrewAd>("CrewAd");
}

}  // namespace hoshi
