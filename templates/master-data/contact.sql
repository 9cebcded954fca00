-- ============================================================================
-- CONTACT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Kontak person (PIC) milik customer atau supplier: nama,
--              jabatan, peran (purchasing, finance, teknis), telepon, email dan
--              penanda kontak utama.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel contact dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              contact: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS contact CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: contact
-- Description: Orang yang dihubungi di perusahaan customer atau supplier
-- ----------------------------------------------------------------------------
CREATE TABLE contact (
    contact_id   VARCHAR(36) PRIMARY KEY,
    contact_code VARCHAR(20) NOT NULL,
    partner_type VARCHAR(20) NOT NULL,
    partner_code VARCHAR(20) NOT NULL,
    full_name    VARCHAR(100) NOT NULL,
    job_position VARCHAR(50),
    contact_role VARCHAR(20) NOT NULL DEFAULT 'other',
    phone        VARCHAR(20),
    mobile_phone VARCHAR(20),
    email        VARCHAR(100),
    is_primary   BOOLEAN NOT NULL DEFAULT FALSE,
    is_active    BOOLEAN NOT NULL DEFAULT TRUE,
    created_at   TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by   VARCHAR(70),
    updated_at   TIMESTAMP,
    updated_by   VARCHAR(70),

    CONSTRAINT uq_contact_code UNIQUE (contact_code),
    CONSTRAINT chk_contact_partner_type CHECK (partner_type IN ('customer', 'supplier')),
    CONSTRAINT chk_contact_role CHECK (contact_role IN ('purchasing', 'finance', 'sales', 'technical', 'management', 'other'))
);

CREATE INDEX idx_contact_partner ON contact(partner_type, partner_code);
CREATE INDEX idx_contact_full_name ON contact(full_name);
CREATE INDEX idx_contact_email ON contact(email);
CREATE INDEX idx_contact_mobile_phone ON contact(mobile_phone);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   contact_code : kode kontak format CNT-NNNN, unik; dipakai saat impor data
--                  dan sebagai rujukan kontak di catatan aktivitas CRM
--   partner_type : jenis mitra pemilik kontak: customer atau supplier
--   partner_code : kode mitra sesuai partner_type (customer_code CUST-0001
--                  atau supplier_code SUPP-0001)
--   job_position : jabatan kontak di perusahaannya, teks bebas (Purchasing
--                  Manager, Staf Finance)
--   contact_role : peran kontak dalam hubungan dagang: purchasing, finance,
--                  sales, technical, management atau other
--   mobile_phone : nomor ponsel, juga untuk WhatsApp; phone untuk telepon
--                  kantor dan ekstensi
--   email        : alamat email kerja kontak; penerima dokumen yang dikirim
--                  otomatis
--   is_primary   : TRUE untuk kontak utama mitra, yang dipakai bila dokumen
--                  tidak menyebut kontak tertentu
--
-- Tabel referensi contoh data:
--
-- +--------------+--------------+--------------+---------------+--------------+----------------+-----------------------------------+------------+
-- | contact_code | partner_type | partner_code | full_name     | contact_role | mobile_phone   | email                             | is_primary |
-- +--------------+--------------+--------------+---------------+--------------+----------------+-----------------------------------+------------+
-- | CNT-0001     | customer     | CUST-0001    | Lina Kartika  | purchasing   | 0812-0000-0201 | lina.kartika@majubersama.example  | true       |
-- | CNT-0002     | customer     | CUST-0001    | Yusuf Hidayat | finance      | 0813-0000-0202 | yusuf.h@majubersama.example       | false      |
-- | CNT-0003     | customer     | CUST-0002    | Wulan Sari    | management   | 0815-0000-0203 | wulan@sumberrejeki.example        | true       |
-- | CNT-0004     | customer     | CUST-0004    | Ratna Dewi    | management   | 0817-0000-0204 | berkahjaya.bdg@example.com        | true       |
-- | CNT-0005     | supplier     | SUPP-0001    | Fajar Nugroho | sales        | 0818-0000-0205 | fajar.n@kertasnusantara.example   | true       |
-- | CNT-0006     | supplier     | SUPP-0003    | Maria Ulfa    | finance      | 0819-0000-0206 | billing@elektroniksentosa.example | true       |
-- | CNT-0007     | supplier     | SUPP-0004    | Teguh Santoso | technical    | 0821-0000-0207 | teguh@teknikservis.example        | true       |
-- +--------------+--------------+--------------+---------------+--------------+----------------+-----------------------------------+------------+
--
-- Semua baris is_active = true; kolom phone dibiarkan kosong di contoh ini.
-- Nomor dan alamat email di atas fiktif: nomor berpola 0000 dan domain
-- .example atau example.com (dicadangkan RFC 2606), jadi tidak ada pesan
-- contoh yang sampai ke orang sungguhan.
-- CUST-0001 punya dua kontak: penawaran dan konfirmasi pesanan dikirim ke Lina
-- Kartika (purchasing, kontak utama), faktur dan pengingat jatuh tempo ke
-- Yusuf Hidayat (finance).
--
-- Aturan pemilihan penerima yang lazim: dokumen penjualan mencari kontak mitra
-- dengan contact_role yang sesuai (purchasing untuk quotation dan sales_order,
-- finance untuk sales_invoice); bila tidak ada, dipakai kontak is_primary.
-- Untuk supplier, purchase_order dikirim ke kontak sales dan konfirmasi
-- pembayaran ke kontak finance. SUPP-0004 hanya punya kontak teknisi, sehingga
-- semua dokumennya dikirim ke Teguh Santoso.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Satu tabel kontak melayani dua jenis mitra, sehingga partner_code tidak
--    bisa diberi foreign key (foreign key hanya menunjuk satu tabel). Aplikasi
--    wajib memvalidasi bahwa partner_code ada di customer atau supplier sesuai
--    partner_type. Bila integritas database lebih penting, buat dua kolom
--    nullable customer_id dan supplier_id dengan foreign key masing-masing.
-- 2. idx_contact_partner (partner_type, partner_code) melayani pertanyaan yang
--    paling sering: daftar kontak satu mitra.
-- 3. Tiap mitra sebaiknya punya tepat satu kontak is_primary = TRUE; aturan
--    lintas baris ini dijaga aplikasi.
-- 4. Karena tidak ada foreign key, menonaktifkan atau menghapus customer tidak
--    menyentuh kontaknya. Saat mitra dinonaktifkan, nonaktifkan juga
--    kontaknya.
-- 5. Nama, nomor ponsel dan email kontak adalah data pribadi: simpan hanya
--    yang perlu untuk hubungan dagang, dan hapus atau anonimkan kontak yang
--    sudah tidak bekerja di perusahaan mitra bila diminta.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
