package com.mintfox.Qan;

import org.qan.Script;

/** An SDK that answers from a thread of its own, and has no instance until it is started. */
public final class Qan {
    private static Qan instance;

    public static void start() { instance = new Qan(); }
    public static Qan getInstance() { return instance; }

    private native void loginResult(String accountId, String token);
    private native void loginFail(int code);
    private native void changeResult(String accountId, String token);
    private native void notLogin();
    private native void setMusic();

    public boolean checkLogin() { return false; }
    public boolean canswitchaccount() { return true; }
    public boolean canlogout() { return true; }
    public boolean cangocenter() { return true; }

    public void login() throws InterruptedException { elsewhere(() -> loginResult("secret-account", null)); }
    public void changeAccount() throws InterruptedException { elsewhere(() -> changeResult("secret-other", "")); }
    public void logout() throws InterruptedException {
        elsewhere(() -> {
            notLogin();
            setMusic();
            loginFail(9);
        });
    }

    public void setGameInfo(int kind, String server, int serverId, String role, int roleId, int level, int vip) {
        Script.note(kind, server, serverId, role, roleId, level, vip);
    }
    public void pay(String order, String cents, String product) { Script.note(order, cents, product); }
    public void center() { Script.note(); }
    public void exit() { Script.note(); }
    public void realName() { Script.note(); }
    public void notify_to_open_url(String url) { Script.note(url); }
    public void share(String text, boolean flag) { Script.note(text, flag); }

    private static void elsewhere(Runnable task) throws InterruptedException {
        Thread thread = new Thread(task);
        thread.start();
        thread.join();
    }
}
