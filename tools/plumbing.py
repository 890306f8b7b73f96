#!/usr/bin/env python3
"""Counts, per screen, how many of its lines are plumbing and how many are its own look and rules.

A line is counted when it is code: includes, namespaces, comments, blank lines and lone braces are left out. It is
plumbing when it binds the layout, runs the lifecycle, observes the model, relays through a listener, keeps a busy
flag, navigates between screens or declares the frame; every other line is the screen's own. The whole of a function
that binds the layout or runs the lifecycle (`init`, `onEnter` and the like) counts as plumbing, whatever it holds,
so the count leans towards plumbing.

    tools/plumbing.py            # the table, from the checkout that holds this file
    tools/plumbing.py --check    # also fails when plumbing is more than half of a screen
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "Classes"

# Each screen and the files that make it: its scene, its panels and cells, and the plans that only it uses.
SCREENS = {
    "level-up": ["Baby/QNPetUpgrade.cpp", "Baby/QNUpgradeCCB.cpp", "Baby/FeedingPlan.cpp"],
    "evolution": ["Baby/QNPetEvolve.cpp", "Baby/QNPetEvolveCCB.cpp", "Baby/EvolvePlan.cpp"],
    "summoning": ["Baby/QNSummonScene.cpp", "Baby/QNSummonCCB.cpp", "Baby/QNSummonShowList.cpp",
                  "Baby/QNPetSummonCell.cpp"],
    "pet detail": ["Baby/QNPetDetail.cpp", "Baby/QNPetDetailCCB.cpp", "Baby/QNPetInfoNodeCCB.cpp"],
    "talents": ["Talent/QNTalentCCB.cpp", "Talent/QNTalentCell.cpp", "Talent/QNSkillDetail.cpp"],
    "formation": ["Team/QNTeamScene.cpp", "Team/QNTeamCCBNode.cpp", "Team/FormationGover.cpp"],
    "postures": ["Team/QNTalentList.cpp", "Team/QNTalentInfo.cpp"],
    "bond buffs": ["Team/QNBuffList.cpp", "Team/QNBuffListCell.cpp"],
    "bond catalogue": ["Team/QNFetterLayer.cpp"],
    "forge panel": ["Equipt/QNEquipUpgradeCCB.cpp"],
    "forge and gear card": ["Equipt/QNEquiptUpgrade.cpp", "Equipt/QNEquiptCardCCB.cpp", "Equipt/QNEquipCellCCB.cpp"],
    "crafting": ["Bag/QNEquipSynthetic.cpp", "Bag/QNEquipSyntheticCCB.cpp", "Bag/QNEquipSyntheticCellCCB.cpp"],
    "drop sources": ["Bag/QNEquipItemDropCCB.cpp"],
    "fate hunt": ["Fate/QNFateHuntCCB.cpp", "Fate/QNFateHuntCosts.cpp", "Fate/QNFateHuntReveal.cpp",
                  "Fate/QNFateHuntSlot.cpp"],
    "fate bag": ["Fate/QNFateBagScene.cpp", "Fate/QNFateBagList.cpp", "Fate/QNFateBagItem.cpp",
                 "Fate/QNFateBagItemDetail.cpp", "Fate/QNFateEatConfirm.cpp"],
    "item bag": ["Bag/QNBagScene.cpp", "Bag/QNBagList.cpp"],
    # Rebuilt on the base before the others.
    "missions": ["Mission/QNMissionLayer.cpp", "Mission/QNMissionDetailCCB.cpp"],
    "seven days": ["LoginDays/QNLoginDaysLayer.cpp", "LoginDays/QNLoginDaysCCB.cpp",
                   "LoginDays/QNLoginDaysItemCCB.cpp"],
    "instance detail": ["Level/QNInstDetail.cpp", "Level/QNInstDetailCCB.cpp", "Level/QNInstClearResult.cpp"],
    "fate shop": ["Look/Pets/QNFateShop.cpp", "Look/Pets/QNFateShopCell.cpp"],
    "roster": ["Team/QNPetsList.cpp", "Look/Pets/QNPetListInfo.cpp"],
}

# What is not code.
SKIPPED = re.compile(r"^(#|namespace\b|using namespace\b|}\s*//\s*namespace|//|/\*|\*|[{}();,\s]*$)")

PLUMBING = {
    "layout": re.compile(r"\bbindLayout\b|\bonLayoutLoaded\b|layout\.(require|optional|onTap|property)\b|"
                         r"\breadCCBNode\b|\breadLayout\b|\bLayoutBinder\b"),
    "lifecycle": re.compile(r"::(init|onEnter|onExit|onFirstEnter|onCleanup)\(|\b(QNLayer|QNSceneLayer|QNPanelLayer|"
                            r"QNPopup|Node|Layer|QNDetail)::(init|onEnter|onExit)\(|^\s*return true;$|"
                            r"^\s*if \(!\w+::init\(\)\) return false;$"),
    "observation": re.compile(r"\bobserve\w*\(|\bremoveObserver\b|\bkUI\w+Changed\b"),
    "listeners": re.compile(r"\bsetListener\b|\bm_listener\b|Listener\b|\bsetDelegate\b|\bm_delegate\b"),
    "busy flags": re.compile(r"\bisOnStage\b|\bm_busy\b|\bsetBusy\b|\bisIdle\b|\bisFree\b"),
    "navigation": re.compile(r"\bopenScreen\w*\b|\bpopLayer\b|\bclosePopup\b|\bcloseScreen\b|\bpushNavigation\w*\b|"
                             r"\bsceneManager\(\)|\bpopInRootLayerNotify\b|\bremovePopLayer\b|\bfillScreen\b"),
    "frames": re.compile(r"\bkFrame\b|\bQNScreenFrame\b"),
}


# Functions whose whole body is plumbing, by the kind that it counts as.
WHOLE_FUNCTIONS = {
    "bindLayout": "layout",
    "onLayoutLoaded": "layout",
    "init": "lifecycle",
    "onEnter": "lifecycle",
    "onExit": "lifecycle",
    "onFirstEnter": "lifecycle",
    "onCleanup": "lifecycle",
}
DEFINITION = re.compile(r"^[A-Za-z].*?::(~?\w+)\(")


def code_lines(path):
    """The file's lines that are code, without the bodies of block comments, each with the kind of the function that
    holds it when that function is plumbing as a whole."""
    lines = []
    in_comment = False
    whole = None
    for raw in path.read_text(encoding="utf-8").splitlines():
        definition = DEFINITION.match(raw)
        if definition:
            whole = WHOLE_FUNCTIONS.get(definition.group(1))
        line = raw.strip()
        if in_comment:
            in_comment = "*/" not in line
            continue
        if line.startswith("/*"):
            in_comment = "*/" not in line
            continue
        if not SKIPPED.match(line):
            lines.append((line, whole))
        if raw.startswith("}"):
            whole = None
    return lines


def kind_of(line):
    for kind, pattern in PLUMBING.items():
        if pattern.search(line):
            return kind
    return None


def count(files):
    plumbing = {kind: 0 for kind in PLUMBING}
    own = 0
    for name in files:
        for line, whole in code_lines(ROOT / name):
            kind = whole or kind_of(line)
            if kind:
                plumbing[kind] += 1
            else:
                own += 1
    return plumbing, own


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when plumbing is more than half of a screen")
    parser.add_argument("--kinds", action="store_true", help="also give the plumbing's lines by kind")
    args = parser.parse_args()

    over = []
    header = f"{'screen':<22}{'lines':>6}{'plumbing':>10}{'own':>6}{'plumbing %':>12}"
    if args.kinds:
        header += "  " + " ".join(f"{kind:>11}" for kind in PLUMBING)
    print(header)
    totals = [0, 0]
    for screen, files in SCREENS.items():
        plumbing, own = count(files)
        pipes = sum(plumbing.values())
        lines = pipes + own
        share = 100 * pipes / lines if lines else 0
        totals[0] += pipes
        totals[1] += own
        row = f"{screen:<22}{lines:>6}{pipes:>10}{own:>6}{share:>11.0f}%"
        if args.kinds:
            row += "  " + " ".join(f"{plumbing[kind]:>11}" for kind in PLUMBING)
        print(row)
        if 2 * pipes > lines:
            over.append(screen)
    lines = sum(totals)
    print(f"{'all':<22}{lines:>6}{totals[0]:>10}{totals[1]:>6}{100 * totals[0] / lines:>11.0f}%")
    if args.check and over:
        print("more than half plumbing: " + ", ".join(over), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
