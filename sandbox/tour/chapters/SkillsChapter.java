package tour.chapters;

import java.util.List;

/**
 * Skills are raised on the skill screen, opened from home: the first pet learns a skill from a book in an open slot,
 * levels it with tea by a tap and by a hold, and forgets it after the question, while its talent may not be forgotten;
 * on the screen opened straight at the compose tab a book is made of pages; the trainer trains a line past the level
 * that raises a master skill, which the stored lineups then field in its new level.
 */
public final class SkillsChapter extends Playing {
    private static final String PANEL = SCREEN_FRAME;
    private static final String TABS = "Widget_DiBan/";
    private static final String PETS = "ListView_JiNengLieBiao";
    private static final String SLOT = "Button_JiNeng_";
    private static final String LEARN = "JiNeng_XueXiTanBan";
    /**
     * The book of 彈跳, which any pet may learn, in the popup's first row. The two other books teach passive skills,
     * which the sample tables give no second level.
     */
    private static final String FIRST_BOOK = "/ScrollView_List/#1/#1/Button_XueXi";
    private static final String BOOK = "400009";
    private static final String COMPOSE = "JiNeng_JiNengHeCheng/";
    private static final String BOOK_SHOWN = "gui.ui.share.getThing";
    private static final String TRAINER = "JiNeng_XunLianShiJiNeng/";
    private static final String TRAINING = "XunLianShiJiNeng_JingYanQiu";

    /** The pet shown first: the talent in slot 1, a skill in slot 2, and slot 3 open at its level. */
    private static final String PET = "p1";
    private static final int TALENT_SLOT = 1;
    private static final int OPEN_SLOT = 3;
    /** The weak tea, of twenty points, in the first tool slot. The bag holds thirty. */
    private static final String TEA = "303001";
    private static final String TEA_SLOT = "Panel_WuPing_0";
    /** The pages of which twelve of ten make a book. */
    private static final String PAGES = "500001";

    /**
     * The line of the first track stands just below the level that raises 烈焰擊 from 1101 to 1102, which both lineups
     * field: one training passes it. The sample player's line is far below, and the member is replaced in two steps,
     * because a merge keeps the members that it does not name.
     */
    private static final String LINE = "1010202";
    private static final String NEXT_LINE = "1010203";

    @Override
    protected List<Runnable> launches() {
        return List.of(() -> {
            prepareTheTrainer();
            openFromHome();
            learn();
            level();
            forget();
            leave();
            compose();
            train();
        });
    }

    private void prepareTheTrainer() {
        server().editPlayer(ADVANCED, "{\"user\": {\"skillLearn\": 0}}");
        server().editPlayer(ADVANCED, """
                {"user": {"skillLearn": {"%s": 1390, "1020104": 0, "1030104": 0}}}""".formatted(LINE));
    }

    private void openFromHome() {
        startAsAdvanced();
        jump(701);
        waitFor(TABS + "Button_FanHui");
        waitUntil("the pet list to be full",
                () -> number("#tour.find('" + PETS + "'):items()") == number("#" + BAG + ":sortedPetList()"));
        seconds(0.5);
        expectLua(PANEL + ":currentPet():id() == '" + PET + "'");
        snapshot("opened");
    }

    private String skillIn(int slot) {
        return lua("(function() local skill = " + BAG + ":getPetById('" + PET + "'):getSkillByIndex(" + slot
                + ") return skill and skill:id() or 'none' end)()");
    }

    private void learn() {
        expectEqual("the open slot", skillIn(OPEN_SLOT), "none");
        tap(SLOT + (OPEN_SLOT - 1) + "/Button_Add");
        waitFor(LEARN + FIRST_BOOK);
        seconds(1);
        snapshot("books");
        tap(LEARN + FIRST_BOOK);
        waitForRequest("pet/studyskill");
        waitForToast("新技能Get");
        waitForGone(LEARN);
        String sent = server().requests("pet/studyskill").get(0);
        expect("the open slot to be asked for", sent.contains("\tindex=" + OPEN_SLOT) && sent.contains("\tpid=" + PET));
        expect("the book of 彈跳", sent.contains("\tbid=" + BOOK));
        seconds(2);
        expect("a skill in the open slot", !skillIn(OPEN_SLOT).equals("none"));
        expectEqual("the skill shown", lua(PANEL + ":currentSkill():id()"), skillIn(OPEN_SLOT));
        snapshot("learnt");
    }

    private void level() {
        String learnt = skillIn(OPEN_SLOT);
        int teaBefore = teaCount();
        tap(TEA_SLOT);
        waitForRequest("pet/addskillexpbytool");
        seconds(1.5);
        expectEqual("the tea after a tap", teaCount(), teaBefore - 1);

        hold(TEA_SLOT, 3);
        waitForRequest("pet/addskillexpbytool");
        waitForRequest("pet/addskillexpbytool");
        seconds(1.5);
        List<String> sent = server().requests("pet/addskillexpbytool");
        expectEqual("the feeding requests", sent.size(), 3);
        int held = teaBefore - 2 - teaCount();
        expect("the hold to spend tea", held > 0);
        for (int request = 0; request < 2; ++request) {
            expect("one tea in request " + request, sent.get(request).contains("\tnumber=1"));
        }
        expect("the hold's total in the release", sent.get(2).contains("\tnumber=" + held));
        expect("each request to be for the tea", sent.stream().allMatch(line -> line.contains("\tid=" + TEA)));
        expectEqual("the tea that the server keeps", serverCount(TEA), teaCount());
        // Thirty teas of twenty points: from 0 of 100 at level 1 to the start of level 4.
        expectEqual("the tea left", teaCount(), 0);
        expect("the skill to level", !skillIn(OPEN_SLOT).equals(learnt));
        expectEqual("the skill's level", lua(PANEL + ":currentSkill():level()"), "4");
        expectEqual("the skill shown", lua(PANEL + ":currentSkill():id()"), skillIn(OPEN_SLOT));
        snapshot("levelled");
    }

    private void forget() {
        String levelled = skillIn(OPEN_SLOT);
        tap("Button_YiWang");
        waitFor("Button_QueDing");
        seconds(0.5);
        snapshot("asked");
        expect("no forgetting before the answer", server().requests("pet/forgetskill").isEmpty());
        tap("Button_QueDing");
        waitForRequest("pet/forgetskill");
        expect("the levelled skill to be forgotten",
                server().requests("pet/forgetskill").get(0).contains("\tsid=" + levelled));
        seconds(1);
        expectEqual("the slot after forgetting", skillIn(OPEN_SLOT), "none");
        String kept = server().read(ADVANCED, "petList[0].skill");
        expect("the server to forget it, and to keep the talent",
                !kept.contains("\"" + levelled + "\"") && kept.contains("\"" + skillIn(TALENT_SLOT) + "\""));
        snapshot("forgotten");

        tap(SLOT + (TALENT_SLOT - 1));
        seconds(0.5);
        tap("Button_YiWang");
        waitForToast("天賦技能不能遺忘");
        seconds(0.3);
        snapshot("talent-kept");
        expectEqual("the forget requests", server().requests("pet/forgetskill").size(), 1);
        expect("the talent to stay", !skillIn(TALENT_SLOT).equals("none"));
    }

    private void leave() {
        seconds(2);
        tap(TABS + "Button_FanHui");
        waitForGone(TABS + "Button_FanHui");
        waitForHome();
    }

    /** Opened at the compose tab, the screen starts on the pages nearest to a book. */
    private void compose() {
        jump(702);
        waitFor(COMPOSE + "Panel_Normal/Button_HeCheng");
        seconds(1);
        expectLua(PANEL + ":currentSkillChip():id() == '" + PAGES + "'");
        int pagesBefore = (int) number(ITEMS + ":getItemCount('" + PAGES + "')");
        snapshot("compose");
        tap(COMPOSE + "Panel_Normal/Button_HeCheng");
        waitForRequest("item/mergeskillbook");
        expect("the pages to be asked for", server().requests("item/mergeskillbook").get(0).contains("\tid=" + PAGES));
        waitFor(BOOK_SHOWN);
        seconds(3);
        snapshot("composed");
        expectEqual("the pages left", (int) number(ITEMS + ":getItemCount('" + PAGES + "')"), pagesBefore - 10);
        expectEqual("the pages that the server keeps", serverCount(PAGES), pagesBefore - 10);
        tap(BOOK_SHOWN + "/Button_Close");
        waitForGone(BOOK_SHOWN);
    }

    private void train() {
        tap(TABS + "Button_XunLianShiJiNeng");
        waitFor(TRAINER + "Image_JinJi/Panel_Container");
        seconds(1);
        snapshot("trainer");
        expectEqual("the default lineup's skills", lineupSkills(1), "1101 2101");
        expectEqual("the arena lineup's skills", lineupSkills(4), "1101");

        tap(TRAINER + "Image_JinJi/Panel_Container");
        waitFor(TRAINING + "/Button_ShengJi");
        seconds(1);
        snapshot("training");
        tap(TRAINING + "/Button_ShengJi");
        waitForRequest("user/skilllearn");
        expect("the line to be trained", server().requests("user/skilllearn").get(0).contains("\tsid=" + LINE));
        waitForToast("恭喜妳獲得新技能-1102");
        seconds(0.6);
        snapshot("upgraded");
        expectEqual("the default lineup's skills", lineupSkills(1), "1102 2101");
        expectEqual("the arena lineup's skills", lineupSkills(4), "1102");
        expect("the line's next level on the server",
                server().read(ADVANCED, "user.skillLearn").contains("\"" + NEXT_LINE + "\""));
        expectEqual("the fielded skills on the server", server().read(ADVANCED, "user.upMasterSkill")
                .replaceAll("\\s", ""), "[1102,2101]");

        // The celebration swallows touches, and goes at one after a moment; then the popup's backing closes the popup.
        seconds(1);
        tap(TRAINING + "/Image_17");
        seconds(0.5);
        expect("the popup to stay while the celebration goes", isShown(TRAINING + "/Button_ShengJi"));
        tap(TRAINING + "/Image_17");
        waitForGone(TRAINING);
        expectLua(PANEL + ":zhuJueJiNengPanel():isVisible()");
        tap(TABS + "Button_FanHui");
        waitForGone(TABS + "Button_FanHui");
        waitForHome();
        snapshot("home");
    }

    /** The master skills of the stored lineup of that type, by their ids. */
    private String lineupSkills(int type) {
        return lua("""
                (function()
                    local skills = qm.EmbattleManager:getInstance():getEmbattleInfo(%d, '1'):skills()
                    local ids = {}
                    for index = 0, skills:size() - 1 do ids[#ids + 1] = skills:at(index):id() end
                    return table.concat(ids, ' ')
                end)()""".formatted(type));
    }

    private int teaCount() {
        return (int) number(ITEMS + ":getItemCount('" + TEA + "')");
    }

    /** What the server keeps of an item, 0 when none. */
    private int serverCount(String item) {
        String kept = server().read(ADVANCED, "item." + item);
        return kept.equals("null") ? 0 : Integer.parseInt(kept.trim());
    }
}
