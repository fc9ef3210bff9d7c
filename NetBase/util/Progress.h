#pragma once
// Nested progress of long tool operations, reported to an installable window.

// What a progress window must offer; nothing in the system implements one.
class CProgressWindow {
 public:
  virtual ~CProgressWindow() = default;
  virtual void open() = 0;    // an outermost progress starts
  virtual void update() = 0;  // not called by the progress code
  virtual void setStatus(const char* text) = 0;
  virtual void setPosition(float position) = 0;  // overall, 0 to 1
  // true: the current progress reached its end; false: an inner one ended while busy.
  virtual void setFinished(bool current) = 0;
  virtual bool isBusy() = 0;
  virtual void whileBusy() = 0;  // called instead of any update while busy
  virtual void close() = 0;      // the outermost progress ends

  static CProgressWindow* g_pWindow;
};

// A progress covers a share of its parent's current step; its own steps are fractions of it.
// It finishes when its step weights add up to 1.01 or more.
class CProgress {
 public:
  CProgress();
  ~CProgress();
  CProgress(const CProgress&) = delete;
  CProgress& operator=(const CProgress&) = delete;

  void begin(float weight);
  void setValue(float fraction);
  void setStatus(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void end() {}

 private:
  void getExpected(float* base, float* span) const;

  CProgress* m_parent;
  float m_base;
  float m_span;
  float m_done = 0.0f;
  float m_stepBase;
  float m_stepSpan;
};
